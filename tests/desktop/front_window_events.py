#!/usr/bin/python3
"""Listens to the game's accessibility events as a screen reader does, under a real
window manager, and checks that only the window in front is ever announced.

Usage (as any user, root too):
    front_window_events.py SCRIPTED_GAME

Runs in a desktop session of its own (desktop_session.py --session-bus) with
openbox, and the game with its months from the script "lose" and its
accessibility bridge on, installed as the game installs it: nothing stands
between the game and the bridge. A listener on the accessibility bus hears
every focus and every activation, as Orca does. The game is played from the
start window to the loss: the help window from the start window and from the
board, a bankruptcy notice, and the month whose bankruptcy and loss open two
windows at once. After each step the window in front must be the one the
player expects, and every focus and activation heard since the step began
must be that window's: a window manager that activates a window behind it
for a moment (openbox gives the focus to the notice as the board is hidden)
must never make the reader read that window.
"""
import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

from desktop_session import (in_session, press_key, run_in_session, stop, wait_for,
                             wait_until_quiet)

TIMEOUT = 30

# What makes a reader read a window: its focus, or its activation.
HEARD = ["focus:", "object:state-changed:focused", "object:state-changed:active",
         "window:activate"]

# The windows as the reader names them.
START = "Kurssiralli, aloitus"
BOARD = "Kurssiralli, pelilauta"
HELP = "Kurssiralli, peliohje"
NOTICE = "Kurssiralli, konkurssi-ilmoitus"
LOSS = "Kurssiralli, häviö"


def top_level(accessible):
    """The game window an accessible object stands in, as the reader names it."""
    while accessible is not None:
        parent = accessible.parent
        if parent is None or parent.getRole() == pyatspi.ROLE_APPLICATION:
            return accessible.name
        accessible = parent
    return None


class Listener:
    """Every focus and activation the game sends, with the window it names."""

    def __init__(self):
        self.game = None
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *HEARD)

    def hear(self, event):
        # A state lost (detail1 0) is nothing a reader reads.
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return
        try:
            if self.game is None or event.host_application.get_process_id() != self.game:
                return
            window = top_level(event.source)
        except Exception as error:  # the object went while it was asked
            window = f"(unreadable: {error})"
        self.heard.append((event.type, window))

    def pump(self):
        """Hands the listener every event that has arrived."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return len(self.heard)


def game_application(listener, pid):
    def probe():
        listener.pump()
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for("the game on the accessibility bus", probe, TIMEOUT, passing=Exception)


def control(app, window, name, role=pyatspi.ROLE_PUSH_BUTTON):
    """The control of that name and role in the named window."""
    def probe():
        for top in app:
            if top is not None and top.name == window:
                return pyatspi.findDescendant(top, lambda a: a is not None and a.name == name
                                              and a.getRole() == role)
        return None
    return wait_for(f"'{name}' in '{window}'", probe, TIMEOUT, passing=Exception)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def step(listener, what, do, front, heard_anew=True):
    """Does one step of the game and, where the step brings a window to the front
    (heard_anew), waits until the reader has heard it; then fails when the reader heard any
    other window in the step."""
    start = listener.pump()
    do()
    if heard_anew:
        try:
            wait_for(f"'{front}' heard after {what}", lambda: any(
                window == front for _, window in listener.heard[start:listener.pump()]), TIMEOUT)
        except AssertionError as error:
            raise AssertionError(f"{error}; heard only {listener.heard[start:]}")
    wait_until_quiet(f"the events of {what}", listener.pump)
    heard = listener.heard[start:]
    behind = [(kind, window) for kind, window in heard if window != front]
    if behind:
        raise AssertionError(f"after {what} the reader heard windows other than the one in "
                             f"front, '{front}': {behind} (all it heard: {heard})")
    print(f"{what}: heard {sorted(set(kind for kind, _ in heard))} of '{front}' alone")


def play(game):
    listener = Listener()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    environment.pop("WAYLAND_DISPLAY", None)
    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None,
             TIMEOUT, passing=Exception)
    process = subprocess.Popen([game, "lose"], env=environment)
    listener.game = process.pid
    try:
        app = game_application(listener, process.pid)
        wait_for(f"'{START}' heard", lambda: listener.pump() and any(
            window == START for _, window in listener.heard), TIMEOUT)

        def press(window, name):
            control(app, window, name).queryAction().doAction(0)

        step(listener, "Info", lambda: press(START, "Info"), HELP)
        step(listener, "the help closed from its frame", lambda: key("alt+F4"), START)
        step(listener, "Pelaamaan", lambda: press(START, "Pelaamaan"), BOARD)
        # F1 through XTest as a keyboard sends it: xdotool's "key" adds the Alt that
        # newer keymaps list for the function keys.
        step(listener, "F1 on the board", lambda: press_key("F1"), HELP)
        step(listener, "the help closed from its frame", lambda: key("alt+F4"), BOARD)
        for month in ("first", "second"):
            step(listener, f"the {month} month", lambda: press(BOARD, "Seuraava kuukausi"), BOARD,
                 heard_anew=False)
        step(listener, "the month of a bankruptcy", lambda: press(BOARD, "Seuraava kuukausi"),
             NOTICE)
        step(listener, "the notice's Ok", lambda: press(NOTICE, "Ok"), BOARD)
        # Into debt, by keys: seventeen shares of Rambonia.
        control(app, BOARD, "Osta Rambonia Oy").queryComponent().grabFocus()
        press_key("space", 17, 20)
        money = control(app, BOARD, "Rahat", pyatspi.ROLE_LABEL)
        wait_for("money below zero", lambda: money.queryText().getText(0, -1).startswith("-"),
                 TIMEOUT)
        step(listener, "the month of a bankruptcy and the loss",
             lambda: press(BOARD, "Seuraava kuukausi"), LOSS)
        press(LOSS, "OK")
        assert process.wait(timeout=TIMEOUT) == 0, "the game did not end cleanly"
    finally:
        if process.poll() is None:
            stop(process)
    return 0


def main():
    if not in_session():
        return run_in_session([sys.executable, os.path.abspath(__file__), *sys.argv[1:]],
                              session_bus=True)
    # The accessibility bus keeps its socket in a runtime folder of the test's own.
    runtime = tempfile.mkdtemp(prefix="front-window-")
    os.environ["XDG_RUNTIME_DIR"] = runtime
    subprocess.run(["dbus-update-activation-environment", "XDG_RUNTIME_DIR", "DISPLAY"],
                   check=True)
    openbox = subprocess.Popen(["openbox", "--sm-disable"])
    try:
        wait_for("openbox to manage the screen", lambda: "_NET_SUPPORTING_WM_CHECK" in
                 subprocess.run(["xprop", "-root"], capture_output=True, text=True).stdout,
                 TIMEOUT)
        play(sys.argv[1])
    finally:
        stop(openbox)
    print("the reader heard only the window in front, at every step")
    return 0


if __name__ == "__main__":
    sys.exit(main())
