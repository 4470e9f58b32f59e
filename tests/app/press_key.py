#!/usr/bin/python3
"""Presses and releases one key in the X server of $DISPLAY, with no modifier,
as a player's keyboard does: the key whose first level carries the named
keysym, through the XTest extension.

Usage: press_key.py KEYSYM-NAME

xdotool's "key" holds every modifier that the keymap lists for the level it
finds, and keymaps from xkeyboard-config 2.48 on list Alt for the first level
of the function keys: there "xdotool key F1" sends Alt+F1.
"""
import ctypes
import sys


def main():
    x11 = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("press_key.py: cannot open the display")
    keysym = x11.XStringToKeysym(sys.argv[1].encode())
    keycode = x11.XKeysymToKeycode(display, keysym) if keysym else 0
    if not keycode:
        sys.exit(f"press_key.py: no key carries {sys.argv[1]}")
    for down in (True, False):
        xtest.XTestFakeKeyEvent(display, keycode, down, 0)
    x11.XFlush(display)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
