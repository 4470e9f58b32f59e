#!/usr/bin/python3
"""Checks on a real X server that the start screen and the board first stand
where the game places them (their client areas, in pixels).

Usage (in an X server): first_places.py PROGRAM SHOW_WINDOW

SHOW_WINDOW is the test helper that describes the game's windows.
"""
import os
import subprocess
import sys

import window_description
from desktop_session import visible_game_windows, wait_for


def wait_for_one_window(what, other_than=None):
    def one_window():
        places = visible_game_windows()
        return len(places) == 1 and places[0][0] != other_than and places[0]
    return wait_for(f"a single visible window for {what}", one_window)


def main():
    described = window_description.windows(sys.argv[2])
    start_left, start_top, start_width, start_height = window_description.box(
        described["Form1"]["client"])
    left, top, board_width, board_height = window_description.box(described["Form2"]["client"])
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        window, x, y, width, height = wait_for_one_window("the start screen")
        assert (x, y, width, height) == (start_left, start_top, start_width, start_height), \
            (x, y, width, height)

        subprocess.run(["xdotool", "key", "--window", window, "space"], check=True)
        window, x, y, width, height = wait_for_one_window("the board", other_than=window)
        # The board's client area lies below its menu bar, so its top is
        # checked through its bottom.
        assert (x, width, y + height) == (left, board_width, top + board_height), \
            (x, y, width, height)
        assert y <= top, f"the board's window starts at {y}, below its client area's {top}"
    finally:
        process.kill()
        process.wait()
    print("the start screen and the board stand at their first places")
    return 0


if __name__ == "__main__":
    sys.exit(main())
