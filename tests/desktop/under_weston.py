#!/usr/bin/python3
"""Runs a program as a native Wayland client of its own weston compositor,
which this script starts (on a socket and runtime folder of its own) and stops
again; exits with the program's status.

Usage (in an X server): under_weston.py PROGRAM [ARGUMENTS...]

Weston runs on its X11 backend, in a window of the X server: unlike its
headless backend, that gives it a seat with a keyboard, without which no
window is ever activated.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from desktop_session import read, stop, wait_for


def main():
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
        status = subprocess.run(sys.argv[1:], env=client, timeout=90).returncode
    finally:
        stop(compositor)
        if status != 0:
            sys.stdout.write(read(log_path))
        shutil.rmtree(runtime, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
