#!/usr/bin/python3
"""Runs a program as a native Wayland client of its own weston compositor,
which this script starts (on a socket and runtime folder of its own) and stops
again; exits with the program's status.

Usage (in an X server): under_weston.py [--text-size FACTOR] PROGRAM [ARGUMENTS...]

Weston runs on its X11 backend, in a window of the X server: unlike its
headless backend, that gives it a seat with a keyboard, without which no
window is ever activated. With --text-size the program runs as on GNOME with
that text size (org.gnome.desktop.interface text-scaling-factor, in a
settings file of the run's own), which it also finds in KURSSIRALLI_TEXT_SIZE.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from desktop_session import read, stop, wait_for


def gnome_text_size(runtime, factor):
    """The environment of a GNOME desktop whose text size is factor: its settings
    in a key file that gsettings reads."""
    folder = os.path.join(runtime, "config", "glib-2.0", "settings")
    os.makedirs(folder)
    with open(os.path.join(folder, "keyfile"), "w", encoding="utf-8") as keyfile:
        keyfile.write(f"[org/gnome/desktop/interface]\ntext-scaling-factor={factor}\n")
    return {"GSETTINGS_BACKEND": "keyfile", "XDG_CONFIG_HOME": os.path.join(runtime, "config"),
            "XDG_CURRENT_DESKTOP": "GNOME", "KURSSIRALLI_TEXT_SIZE": factor}


def main():
    command = sys.argv[1:]
    text_size = None
    if command[:1] == ["--text-size"]:
        text_size, command = command[1], command[2:]
    runtime = tempfile.mkdtemp(prefix="kurssiralli-weston-")
    os.chmod(runtime, 0o700)
    socket = "wayland-kurssiralli"
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    log_path = os.path.join(runtime, "weston.log")
    compositor = subprocess.Popen(
        ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={socket}",
         "--idle-time=0", f"--log={log_path}"],
        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    status = 1
    try:
        def ready():
            # Weston starts its shell once it listens on its socket.
            if compositor.poll() is not None:
                raise AssertionError("weston ended at start")
            return "weston-desktop-shell" in read(log_path)
        wait_for("weston to listen and start its shell", ready)
        client = dict(environment, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        client.pop("DISPLAY")
        if text_size:
            client.update(gnome_text_size(runtime, text_size))
        status = subprocess.run(command, env=client, timeout=90).returncode
    finally:
        stop(compositor)
        if status != 0:
            sys.stdout.write(read(log_path))
        shutil.rmtree(runtime, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
