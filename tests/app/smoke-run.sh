#!/bin/sh
# Runs the real game in its own Xvfb: start screen, "Pelaamaan", F1 for help,
# F12 from the board; screenshots of each screen go to the given folder.
# Usage: smoke-run.sh PROGRAM SHOW_WINDOW SCREENSHOT-FOLDER
set -eu
. "$(dirname "$0")/xgame.sh"
in_own_xvfb "$0" "$@"
take_arguments "$@"

# Client widths of the start screen, board and help window.
START=$(width_of Form1) BOARD=$(width_of Form2) HELP=$(width_of helppi)

start_game "$program"
wait_window $START >/dev/null
shot "$shots/smoke-1-start.png"

# "Pelaamaan" in the start screen's client area at its first place.
read -r start_left start_top _ _ <<EOF
$(place Form1)
EOF
read -r left top width height <<EOF
$(place Form1/Command1)
EOF
click_at $((start_left + left + width / 2)) $((start_top + top + height / 2))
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
