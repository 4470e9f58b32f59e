#!/usr/bin/python3
"""Runs the real game on an X server: the start screen, "Pelaamaan", F1 for
help, F12 from the board; screenshots of each screen go to the given folder.

Usage (in an X server): smoke_run.py PROGRAM SHOW_WINDOW SCREENSHOT-FOLDER
"""
import sys

from desktop_session import GameOnScreen, press_key


def main():
    program, show_window, shots = sys.argv[1:4]
    with GameOnScreen([program], show_window, shots) as game:
        game.wait_shown("Form1")
        game.shot("smoke-1-start.png")
        game.click("Form1", "Command1")  # "Pelaamaan"
        game.wait_gone("Form1")
        game.wait_shown("Form2")
        game.shot("smoke-2-board.png")

        # The board was made the active window when shown, so F1 reaches it.
        press_key("F1")
        game.wait_shown("helppi")
        game.shot("smoke-3-help.png")

        # F12 means nothing to the help window; on the board it ends the game.
        # The game takes keys in order: once Tab and Space on "alkuun" have
        # hidden the help window, the F12 before them has been handled.
        for key in ("F12", "Tab", "space"):
            press_key(key)
        game.wait_gone("helppi")
        if game.process.poll() is not None or game.find("Form2") is None:
            raise AssertionError("F12 in the help window ended the game")
        game.focus("Form2")
        press_key("F12")
        game.expect_end(0)
    print(f"smoke run passed; screenshots in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
