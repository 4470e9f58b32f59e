#!/usr/bin/python3
"""Checks every window of the game under a real window manager, openbox, which
this script starts in the X server it runs in and stops at its end.

Usage (in an X server): window_manager.py SHOW_WINDOW [--small-screen] [SHOT_FOLDER]

SHOW_WINDOW is the program that shows one window of the game alone. Each
window is shown twice and closed from its frame, once with the close box and
once with Alt+F4: the start screen, the board and the outcome windows end the
program, the help window and the notice are only hidden. Every window's
decorations offer no maximizing. By default each client area must stand at its
first place; with --small-screen (a screen too small for the windows, as at
QT_SCALE_FACTOR=2 on 1024 x 768) each frame's top-left corner and close box
must stand on the screen instead, and a screenshot of the board is saved.
"""
import os
import re
import select
import subprocess
import sys

import window_description
from desktop_session import output, screenshot, wait_for

MAXIMIZE_ACTIONS = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")
# Motif hints: flags telling which fields count, then functions and
# decorations; in either field, the bit "all" turns the other bits around.
MOTIF_FUNCTIONS, MOTIF_DECORATIONS, MOTIF_ALL = 1, 2, 1
MOTIF_MAXIMIZE_FUNCTION, MOTIF_MAXIMIZE_BOX = 0x10, 0x40


def lasting_faults(check, timeout=10):
    """No faults as soon as check() finds none, else its faults at the timeout."""
    try:
        wait_for("the window to settle", lambda: not check(), timeout)
        return []
    except AssertionError:
        return check()


def window_manager_name():
    check = re.search(r"window id # (0x[0-9a-f]+)", output("xprop", "-root",
                                                         "_NET_SUPPORTING_WM_CHECK"))
    if not check:
        return None
    name = re.search(r'"(.*)"', output("xprop", "-id", check.group(1), "_NET_WM_NAME"))
    return name and name.group(1)


def frame_extents(window):
    """(left, right, top, bottom) of the frame the manager put around the window."""
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                      output("xprop", "-id", window, "_NET_FRAME_EXTENTS"))
    return found and tuple(int(value) for value in found.groups())


def framed_game_window():
    for window in output("xdotool", "search", "--onlyvisible", "--name",
                         "^Kurssiralli$").split():
        extents = frame_extents(window)
        if extents and any(extents):
            return window, extents
    return None


def client_area(window):
    info = output("xwininfo", "-id", window)
    return tuple(int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
                 for key in ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"])


def motif_offers_maximize(window):
    """Whether the window's Motif hints leave maximizing or a maximize box to
    the window manager (as no hints at all do)."""
    found = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)",
                      output("xprop", "-id", window, "_MOTIF_WM_HINTS"))
    if not found:
        return True
    flags, functions, decorations = (int(value, 16) for value in found.groups())

    def offers(field_flag, field, bit):
        if not flags & field_flag:
            return True
        return bool(field & bit) != bool(field & MOTIF_ALL)

    return offers(MOTIF_FUNCTIONS, functions, MOTIF_MAXIMIZE_FUNCTION) or \
        offers(MOTIF_DECORATIONS, decorations, MOTIF_MAXIMIZE_BOX)


def close_box(window, client_top):
    """(left, top, width, height) on the screen of the close box: the right-most
    button in the caption bar of the window's frame."""
    frame = re.search(r"Parent window id: (0x[0-9a-f]+)",
                      output("xwininfo", "-children", "-id", window)).group(1)
    buttons = []
    for line in output("xwininfo", "-tree", "-id", frame).splitlines():
        found = re.search(r"(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$", line)
        if not found:
            continue
        width, height, left, top = (int(value) for value in found.groups())
        if 4 < width <= 2 * height and top + height <= client_top:
            buttons.append((left, top, width, height))
    assert buttons, f"no buttons in the caption bar of {window}"
    return max(buttons)


def screen_size():
    found = re.search(r"dimensions:\s+(\d+)x(\d+)", output("xdpyinfo"))
    return int(found.group(1)), int(found.group(2))


def check_window(name, window, extents, small_screen, first_place):
    left, top, width, height = client_area(window)
    frame_left, frame_top = left - extents[0], top - extents[2]
    faults = []
    if small_screen:
        screen_width, screen_height = screen_size()
        box_left, box_top, box_width, box_height = close_box(window, top)
        if frame_left < 0 or frame_top < 0:
            faults.append(f"{name}'s frame starts at ({frame_left}, {frame_top}), off the screen")
        if box_left < 0 or box_top < 0 or box_left + box_width > screen_width \
                or box_top + box_height > screen_height:
            faults.append(f"{name}'s close box at ({box_left}, {box_top}) is off the "
                          f"{screen_width} x {screen_height} screen")
    else:
        # The board's client area lies below its menu bar, so its window's top
        # stands higher than the client area's first place.
        first_left, first_top, first_width, first_height = first_place
        if (left, width, top + height) != (first_left, first_width, first_top + first_height) \
                or (name != "Form2" and top != first_top) or top > first_top:
            faults.append(f"{name}'s client area stands at ({left}, {top}) {width} x {height}, "
                          f"not at its first place {first_place}")
    allowed = output("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
    if any(action in allowed for action in MAXIMIZE_ACTIONS):
        faults.append(f"{name} can be maximized: {allowed.strip()}")
    if motif_offers_maximize(window):
        faults.append(f"{name} asks for a maximize box: "
                      f"{output('xprop', '-id', window, '_MOTIF_WM_HINTS').strip()}")
    return faults


def close_from_frame(name, window, extents, how):
    if how == "close box":
        box_left, box_top, box_width, box_height = close_box(window, client_area(window)[1])
        subprocess.run(["xdotool", "mousemove", "--sync", str(box_left + box_width // 2),
                        str(box_top + box_height // 2), "click", "1"], check=True)
    else:
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        wait_for(f"{name} to have the focus",
                 lambda: output("xdotool", "getactivewindow").strip() == window)
        subprocess.run(["xdotool", "key", "alt+F4"], check=True)


def try_window(program, name, described, how, small_screen, shot_folder):
    """Shows the window, checks it and closes it from its frame; its faults."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program, name], env=environment, stdout=subprocess.PIPE,
                               text=True)
    try:
        window, extents = wait_for(f"{name} in a frame", framed_game_window)
        wait_for(f"{name} on the screen",
                 lambda: "IsViewable" in output("xwininfo", "-id", window))
        # The game may still be moving the window it has just seen framed.
        first_place = window_description.box(described["client"])
        faults = lasting_faults(
            lambda: check_window(name, window, extents, small_screen, first_place))
        if small_screen and name == "Form2" and shot_folder:
            screenshot(os.path.join(shot_folder, "openbox-small-screen-board.png"))
        close_from_frame(name, window, extents, how)
        if described["frameCloseEnds"]:
            try:
                status = process.wait(timeout=15)
                if status != 0:
                    faults.append(f"{name} closed with the {how} ended with status {status}")
            except subprocess.TimeoutExpired:
                faults.append(f"{name} closed with the {how} did not end the program")
        else:
            said, _, _ = select.select([process.stdout], [], [], 15)
            line = process.stdout.readline().strip() if said else "nothing in 15 s"
            if line != f"hidden {name}":
                faults.append(f"{name} closed with the {how} was not hidden: {line!r}")
            elif process.poll() is not None:
                faults.append(f"{name} closed with the {how} ended the program")
        return faults
    finally:
        if process.poll() is None:
            process.kill()
        process.wait()


def main():
    arguments = sys.argv[1:]
    small_screen = "--small-screen" in arguments
    arguments = [argument for argument in arguments if argument != "--small-screen"]
    program = arguments[0]
    shot_folder = arguments[1] if len(arguments) > 1 else None
    manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file",
                                "/etc/xdg/openbox/rc.xml"])
    try:
        wait_for("openbox to manage the screen", lambda: window_manager_name() == "Openbox")
        faults = []
        for name, described in window_description.windows(program).items():
            for how in ("close box", "Alt+F4"):
                faults += try_window(program, name, described, how, small_screen, shot_folder)
    finally:
        manager.terminate()
        manager.wait()
    for fault in dict.fromkeys(faults):
        print(fault)
    if faults:
        return 1
    print("every window is framed, placed and closed as it should be under openbox")
    return 0


if __name__ == "__main__":
    sys.exit(main())
