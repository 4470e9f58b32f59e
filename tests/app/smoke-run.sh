#!/bin/sh
# Runs the real game in its own Xvfb: start screen, "Pelaamaan", F1 for help,
# F12 from the board; screenshots of each screen go to the given folder.
# Usage: smoke-run.sh PROGRAM SCREENSHOT-FOLDER
set -eu
. "$(dirname "$0")/xgame.sh"
in_own_xvfb "$0" "$@"
program=$1
shots=$2
mkdir -p "$shots"

# Client widths of the start screen, board and help window; the start
# screen's client area stands at (291, 167), its "Pelaamaan" at (64, 112)
# inside it, 169 × 49.
START=296 BOARD=513 HELP=360

start_game "$program"
wait_window $START >/dev/null
shot "$shots/smoke-1-start.png"

click_at $((291 + 64 + 84)) $((167 + 112 + 24))
wait_gone $START
board=$(wait_window $BOARD)
shot "$shots/smoke-2-board.png"

# The board was made the active window when shown, so F1 reaches it.
press F1
wait_window $HELP >/dev/null
shot "$shots/smoke-3-help.png"

# F12 means nothing to the help window; on the board it ends the game. The
# game takes keys in order: once Tab and Space on "alkuun" have hidden the
# help window, the F12 before them has been handled, and the board stays.
press F12
press Tab
press space
wait_gone $HELP
[ -n "$(window_of_width $BOARD)" ] || { echo "F12 in the help window ended the game" >&2; exit 1; }
focus "$board"
press F12
expect_end 0
echo "smoke run passed; screenshots in $shots"
