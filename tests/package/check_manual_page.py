#!/usr/bin/python3
"""Renders the game's compressed manual page as man does and fails on any
warning from the formatter or any placeholder the build left in it.

Usage: check_manual_page.py PAGE.gz
"""
import os
import re
import subprocess
import sys


def main():
    page = sys.argv[1]
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    # As lintian renders it, but with all of groff's warnings (-ww), not only
    # those about macros; -Z stops at the formatter's output.
    result = subprocess.run(["man", "--warnings=w", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                            capture_output=True, text=True, env=env)
    faults = [f"man: {line}" for line in result.stderr.splitlines()]
    if result.returncode != 0:
        faults.append(f"man exited with {result.returncode}")
    text = subprocess.run(["man", "-l", page], capture_output=True, text=True, env=env,
                          check=True).stdout
    faults += [f"unfilled placeholder {name}" for name in re.findall(r"@[A-Z_]+@", text)]
    if not re.search(r"^NAME\n\s+kurssiralli - \S", text, re.MULTILINE):
        faults.append("no NAME line 'kurssiralli - ...'")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
