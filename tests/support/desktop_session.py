#!/usr/bin/python3
"""The X-server tests' desktop: an X server of their own, and the one way they wait.

As a program it runs a command in an Xvfb of its own and exits with the
command's status:

    desktop_session.py [--screen WIDTHxHEIGHT] -- COMMAND [ARGUMENTS...]

Xvfb picks a free display itself (-displayfd), so tests run side by side each
on their own display.
"""
import os
import subprocess
import sys
import time

DEFAULT_SCREEN = "1280x1024"


def wait_for(what, condition, timeout=30):
    """The first true value of condition(), asked again until the timeout; then an
    AssertionError naming what was waited for. An exception from condition()
    counts as not yet (an accessibility tree changes while windows come and go)."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # pylint: disable=broad-except
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def start_x_server(screen=DEFAULT_SCREEN, **popen):
    """Starts Xvfb on a free display; returns (process, "DISPLAY" value) once it
    accepts clients."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               f"{screen}x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), **popen)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise AssertionError("Xvfb did not start")
    return server, f":{number}"


def stop(process, grace=3):
    """Asks the process to end, kills it when it does not, and reaps it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main(arguments):
    screen = DEFAULT_SCREEN
    if arguments[:1] == ["--screen"]:
        screen, arguments = arguments[1], arguments[2:]
    if arguments[:1] == ["--"]:
        arguments = arguments[1:]
    if not arguments:
        sys.exit("usage: desktop_session.py [--screen WIDTHxHEIGHT] -- COMMAND [ARGUMENTS...]")
    server, display = start_x_server(screen, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
    try:
        environment = dict(os.environ, DISPLAY=display)
        environment.pop("WAYLAND_DISPLAY", None)
        return subprocess.run(arguments, env=environment).returncode
    finally:
        stop(server)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
