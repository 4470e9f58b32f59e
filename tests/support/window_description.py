"""The game's windows as its own tables describe them, read from the test helper
show_window (show_window --describe), so that no script holds a window's place
or size of its own."""
import json
import subprocess


def windows(show_window):
    """Object name -> the window's description: "frameCloseEnds", "client" (its
    client area's first place and size) and "controls" (each control's box in the
    client area by object name); boxes are dicts of x, y, width and height in
    pixels."""
    described = subprocess.run([show_window, "--describe"], capture_output=True, text=True,
                               check=True).stdout
    return {window["name"]: window for window in json.loads(described)["windows"]}


def box(described):
    """A described box as (left, top, width, height)."""
    return described["x"], described["y"], described["width"], described["height"]

