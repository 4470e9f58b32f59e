#!/usr/bin/python3
"""The X-server tests' desktop: an X server of their own, the game's windows and
controls on it, keys and clicks as a player sends them, and the one way they wait.

As a program it runs a command in a desktop session of its own and exits with
the command's status:

    desktop_session.py [--screen WIDTHxHEIGHT] [--session-bus] -- COMMAND [ARGUMENTS...]

The session is an Xvfb, a runtime folder and, with --session-bus, a D-Bus
session bus, none of which any other program on the machine can reach, in
chroots too: the session runs in network, process and mount namespaces of its
own. The network namespace holds the X servers' abstract sockets
(@/tmp/.X11-unix/X0), which a chroot shares with the machine, and the bus's;
the mount namespace a /tmp/.X11-unix of its own; and in the process namespace
a program that looks for others of its name (Orca, which ends every other Orca
of the user) finds only the session's. Where the machine gives no namespaces
(no root and no user namespaces), the session runs without them and says so.
"""
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import window_description

DEFAULT_SCREEN = "1280x1024"
# How long one X client program may take before it counts as failed.
CLIENT_TIMEOUT = 10
# How many X servers are started before one that accepts a client counts as
# impossible.
X_SERVER_TRIES = 3


def wait_for(what, condition, timeout=30, passing=()):
    """The first true value of condition(), asked again until the timeout; then an
    AssertionError naming what was waited for. An exception of the types in
    passing counts as not yet (an accessibility tree changes under its reader
    while windows come and go); any other ends the wait."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except passing:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def wait_until_quiet(what, measure, quiet=0.4, timeout=30):
    """Waits until measure() has kept one value for `quiet` seconds (a screen reader
    has finished a moment's speech); returns that value."""
    last = {"value": object(), "since": time.monotonic()}

    def settled():
        value = measure()
        now = time.monotonic()
        if value != last["value"]:
            last.update(value=value, since=now)
            return False
        return now - last["since"] >= quiet

    wait_for(what, settled, timeout)
    return last["value"]


def read(path):
    """The text of the file, or nothing while it is not there."""
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read()
    except FileNotFoundError:
        return ""


def screenshot(path, window="root"):
    """Saves a picture of the screen, or of one window by its id, once its drawing
    has settled: two pictures in a row alike."""
    def picture():
        return subprocess.run(["import", "-window", window, "rgb:-"], capture_output=True,
                              check=True).stdout
    wait_until_quiet(f"the drawing of {window} to settle", lambda: hash(picture()), quiet=0.2)
    subprocess.run(["import", "-window", window, path], check=True)


def output(*command):
    """What the command prints; nothing when it fails (a window that just went)
    or does not end within CLIENT_TIMEOUT (a display that has stopped answering),
    so that a wait on it still ends at its own deadline."""
    try:
        return subprocess.run(command, capture_output=True, text=True,
                              timeout=CLIENT_TIMEOUT).stdout
    except subprocess.TimeoutExpired:
        return ""


def visible_game_windows():
    """(id, left, top, width, height) of every visible window captioned as the game's
    windows are, "Kurssiralli", in pixels on the screen."""
    found = []
    for window in output("xdotool", "search", "--onlyvisible", "--name", "^Kurssiralli$").split():
        info = output("xwininfo", "-id", window)
        values = [re.search(rf"{key}:\s+(-?\d+)", info) for key in
                  ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"]]
        if all(values):
            found.append((window, *(int(value.group(1)) for value in values)))
    return found


def press_key(name, times=1, apart_ms=0, display=None):
    """Presses and releases one key, with no modifier, as a player's keyboard does:
    the key whose first level carries the named keysym, through XTest. (xdotool's
    "key" holds every modifier that the keymap lists for the level it finds, and
    keymaps from xkeyboard-config 2.48 on list Alt for the function keys.)

    Pressed `times` times, each press apart_ms after the one before, timed by the
    X server itself (XTest's delay), so that a busy machine does not stretch the
    burst; returns once the server has played it. display is the X display's
    name, $DISPLAY when None."""
    x11 = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                        ctypes.c_ulong]
    server = x11.XOpenDisplay(display.encode() if display else None)
    if not server:
        raise AssertionError("cannot open the display")
    keysym = x11.XStringToKeysym(name.encode())
    keycode = x11.XKeysymToKeycode(server, keysym) if keysym else 0
    if not keycode:
        raise AssertionError(f"no key carries {name}")
    for press in range(times):
        xtest.XTestFakeKeyEvent(server, keycode, True, apart_ms if press else 0)
        xtest.XTestFakeKeyEvent(server, keycode, False, 0)
    x11.XSync(server, 0)
    x11.XCloseDisplay(server)


class GameOnScreen:
    """A program showing the game's windows on the X server of $DISPLAY, without a
    window manager: its windows told apart by their client areas' widths, which
    the game's own tables give (through show_window --describe)."""

    def __init__(self, command, show_window, shot_folder):
        self.described = window_description.windows(show_window)
        self.shot_folder = shot_folder
        os.makedirs(shot_folder, exist_ok=True)
        self.process = subprocess.Popen(command, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        stop(self.process)

    def width(self, name):
        return self.described[name]["client"]["width"]

    def find(self, name):
        """The window with that object name, if it is on the screen."""
        for window in visible_game_windows():
            if window[3] == self.width(name):
                return window
        return None

    def wait_shown(self, name):
        def shown():
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended with status {self.process.returncode} "
                                     f"before {name} was shown")
            return self.find(name)
        return wait_for(f"{name} on the screen", shown)

    def wait_gone(self, name):
        wait_for(f"{name} to leave the screen", lambda: self.find(name) is None)

    def click(self, name, control, times=1):
        """Clicks the middle of a control of the window: its box is in the client
        area, the window's bottom part (only the board has a menu bar above it)."""
        _, left, top, _, height = self.wait_shown(name)
        box = self.described[name]["controls"][control]
        client_top = top + height - self.described[name]["client"]["height"]
        subprocess.run(["xdotool", "mousemove", str(left + box["x"] + box["width"] // 2),
                        str(client_top + box["y"] + box["height"] // 2),
                        "click", "--repeat", str(times), "--delay", "30", "1"], check=True)

    def focus(self, name):
        """Gives the window the keyboard, as a click on its caption would."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.wait_shown(name)[0]],
                       check=True)

    def shot(self, file_name, name=None):
        """A picture of the screen, or of the window with that object name."""
        screenshot(os.path.join(self.shot_folder, file_name),
                   self.wait_shown(name)[0] if name else "root")

    def expect_end(self, status=0):
        try:
            ended = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired as error:
            raise AssertionError("the game did not end") from error
        if ended != status:
            raise AssertionError(f"the game ended with status {ended}, not {status}")


def accepts_clients(display):
    """Whether a client connects to the display and gets its answer."""
    return "name of display" in output("xdpyinfo", "-display", display)


def start_x_server(screen=DEFAULT_SCREEN, **popen):
    """Starts Xvfb on a free display; returns (process, "DISPLAY" value) once it
    accepts clients and its keyboard is XTest's. A display that another program
    on the machine took over as the server started (its socket, or a client that
    never gets an answer) is left for a new server on another display: the failed
    server keeps its display until then, so that the new one takes another."""
    failed = []
    try:
        for _ in range(X_SERVER_TRIES):
            read_end, write_end = os.pipe()
            # -noreset: the server would otherwise start over whenever its
            # last client leaves (the check below, or one xdotool call), and
            # drop a client connecting meanwhile.
            server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                       f"{screen}x24", "-nolisten", "tcp", "-noreset"],
                                      pass_fds=(write_end,), **popen)
            os.close(write_end)
            with os.fdopen(read_end) as announced:
                number = announced.readline().strip()
            if number and accepts_clients(f":{number}"):
                # The first key a test sends comes from XTest's keyboard, and
                # the server then tells every client of a new keymap; a window
                # manager takes its key grabs again, and a key arriving
                # meanwhile (the first Alt+F4) goes past it to the window. A
                # key pressed now, before any client, makes that switch alone.
                press_key("Shift_L", display=f":{number}")
                return server, f":{number}"
            failed.append(server)
        raise AssertionError(f"no Xvfb accepted a client in {X_SERVER_TRIES} tries")
    finally:
        for server in failed:
            stop(server)


def stop(process, grace=3):
    """Asks the process to end, kills it when it does not, and reaps it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# Marks a command's environment as a session's of this program's own.
SESSION_MARK = "KURSSIRALLI_DESKTOP_SESSION"
# Where X servers keep their sockets on the file system.
X_SOCKETS = "/tmp/.X11-unix"
# Tells the session in its namespaces that a mount there would reach the machine's.
SHARED_MOUNTS = "--shared-mounts"


def in_session():
    """Whether this process runs in a desktop session of this program's."""
    return SESSION_MARK in os.environ


def run_in_session(command, screen=DEFAULT_SCREEN, session_bus=False):
    """Runs the command in a desktop session of its own (see the module's text);
    returns its exit status."""
    return main(["--screen", screen] + (["--session-bus"] if session_bus else [])
                + ["--", *command])


def namespaces():
    """(command, private): the unshare command line that gives a command network,
    process and mount namespaces of its own, as the first process of the process
    namespace, with a /proc of that namespace, all ended when unshare ends; and
    whether mounts in them stay there. Where the root folder is no mount point
    of its own (a chroot into a mere folder) they would reach the machine's.
    Without root the namespaces come in a user namespace, as root. None when the
    machine gives no namespaces."""
    command = ["unshare", "--net", "--pid", "--fork", "--kill-child", "--mount-proc"]
    if os.geteuid() != 0:
        command[1:1] = ["--user", "--map-root-user"]
    for private in (True, False):
        tried = command + ([] if private else ["--propagation", "unchanged"])
        try:
            probe = subprocess.run(tried + ["true"], capture_output=True,
                                   timeout=CLIENT_TIMEOUT)
        except (OSError, subprocess.TimeoutExpired):
            return None
        if probe.returncode == 0:
            return tried, private
    return None


def run_as_init(command, environment):
    """Runs the command; returns its exit status as a shell gives it. As the first
    process of a process namespace it also reaps every process left to it, as
    an init does, until the command ends."""
    child = subprocess.Popen(command, env=environment)
    if os.getpid() != 1:
        status = child.wait()
    else:
        while True:
            pid, wait_status = os.wait()
            if pid == child.pid:
                status = child.returncode = os.waitstatus_to_exitcode(wait_status)
                break
    return status if status >= 0 else 128 - status


def session(command, screen, session_bus, own_mounts):
    """The session: its own socket folder for X servers where it may mount one, its
    Xvfb and runtime folder, and the command on them."""
    if own_mounts:
        os.makedirs(X_SOCKETS, exist_ok=True)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777,size=1m", "x11-sockets",
                        X_SOCKETS], check=True)
    runtime = tempfile.mkdtemp(prefix="kurssiralli-session-")
    server, display = start_x_server(screen, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
    try:
        environment = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
        environment[SESSION_MARK] = display
        # A bus of the caller's, or a Wayland desktop's, is not the session's.
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            environment.pop(name, None)
        if session_bus:
            command = ["dbus-run-session", "--"] + command
        return run_as_init(command, environment)
    finally:
        stop(server)
        shutil.rmtree(runtime, ignore_errors=True)


def main(arguments):
    given = list(arguments)
    screen, session_bus, own_mounts = DEFAULT_SCREEN, False, True
    while arguments[:1] in (["--screen"], ["--session-bus"], [SHARED_MOUNTS]):
        if arguments[0] == "--screen":
            screen, arguments = arguments[1], arguments[2:]
        else:
            session_bus = session_bus or arguments[0] == "--session-bus"
            own_mounts = own_mounts and arguments[0] != SHARED_MOUNTS
            arguments = arguments[1:]
    if arguments[:1] == ["--"]:
        arguments = arguments[1:]
    if not arguments:
        sys.exit("usage: desktop_session.py [--screen WIDTHxHEIGHT] [--session-bus] -- "
                 "COMMAND [ARGUMENTS...]")
    # The first process of a process namespace is the session's, in its namespaces.
    if os.getpid() != 1:
        found = namespaces()
        if found:
            prefix, private = found
            return subprocess.run(prefix + [sys.executable, os.path.abspath(__file__)]
                                  + ([] if private else [SHARED_MOUNTS]) + given).returncode
        print("desktop_session: this machine gives no namespaces: the session's X "
              "server, bus and processes are the machine's", file=sys.stderr)
        own_mounts = False
    return session(arguments, screen, session_bus, own_mounts)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
