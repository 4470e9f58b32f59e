#!/usr/bin/python3
"""Plays the game the way a screen-reader user does, over AT-SPI.

Usage (in a session bus and an X server):
    desktop_session.py --session-bus -- screen_reader_play.py PROGRAM

Starts the game with the accessibility bridge on, presses "Pelaamaan",
reads the money and every price and holding of the board by their Finnish
names, buys one share of Karkki King Oy, reads the changed money, holding
and sell button, and ends the game with "Lopetus".
"""
import os
import subprocess
import sys

import pyatspi

from desktop_session import wait_for

# The board's fields at the start: Finnish name and shown text.
START_FIELDS = {
    "Rahat": "1000",
    "Karkki King Oy:n kurssi": "3,35",
    "Malio Oy:n kurssi": "12,05",
    "Somero Oy:n kurssi": "25,25",
    "Gigasofta Oy:n kurssi": "52,40",
    "Rambonia Oy:n kurssi": "61,35",
    "Mc Burger Oy:n kurssi": "37,50",
    **{f"{c} Oy:n omistus": "0"
       for c in ["Karkki King", "Malio", "Somero", "Gigasofta", "Rambonia", "Mc Burger"]},
}
# Generous: under a sanitizer, beside other builds, the game may take long to start.
TIMEOUT = 60


def read_when_there(what, probe):
    """probe()'s first true result; the tree changes under its reader while it builds."""
    return wait_for(what, probe, TIMEOUT, passing=Exception)


def game_application(process):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid:
                return app
        return None
    return read_when_there("the game on the accessibility bus", probe)


def control(app, name, role):
    return read_when_there(f"{role} '{name}'", lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.name == name and a.getRole() == role))


def shown_text(field):
    return field.queryText().getText(0, -1)


def press(button):
    button.queryAction().doAction(0)


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # The accessibility bus and its registry are up before the game looks for them.
    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None,
             TIMEOUT, passing=Exception)
    process = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = game_application(process)
        press(control(app, "Pelaamaan", pyatspi.ROLE_PUSH_BUTTON))

        label = pyatspi.ROLE_LABEL
        for name, text in START_FIELDS.items():
            field = control(app, name, label)
            assert shown_text(field) == text, f"{name} reads {shown_text(field)!r}, not {text!r}"
        money = control(app, "Rahat", label)
        assert money.description == "Rahasi euroina", money.description

        sell = control(app, "Myy Karkki King Oy", pyatspi.ROLE_PUSH_BUTTON)
        assert not sell.getState().contains(pyatspi.STATE_SENSITIVE), "sell enabled at start"
        press(control(app, "Osta Karkki King Oy", pyatspi.ROLE_PUSH_BUTTON))
        read_when_there("money 996,65 after buying", lambda: shown_text(money) == "996,65")
        holding = control(app, "Karkki King Oy:n omistus", label)
        assert shown_text(holding) == "1", shown_text(holding)
        read_when_there("the sell button enabled",
                        lambda: sell.getState().contains(pyatspi.STATE_SENSITIVE))

        press(control(app, "Lopetus", pyatspi.ROLE_PUSH_BUTTON))
        assert process.wait(timeout=TIMEOUT) == 0, "the game did not end cleanly"
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print("played over AT-SPI: read the board, bought a share, ended the game")
    return 0


if __name__ == "__main__":
    sys.exit(main())
