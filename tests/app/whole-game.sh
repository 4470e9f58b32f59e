#!/bin/sh
# Plays the real game in its own Xvfb from the start screen to the loss
# window: months go by untouched until a company goes bankrupt, then shares
# are bought on credit until the next month loses, and "OK" ends the game
# with status 0. A screenshot of each window goes to the given folder.
# Usage: whole-game.sh PROGRAM SHOW_WINDOW SCREENSHOT-FOLDER
set -eu
. "$(dirname "$0")/xgame.sh"
in_own_xvfb "$0" "$@"
take_arguments "$@"

# Client widths of the start screen, board, notice and loss window.
START=$(width_of Form1) BOARD=$(width_of Form2) NOTICE=$(width_of Konkka) LOSS=$(width_of Form4)

# window_shot WINDOW-ID FILE: a screenshot of one window, once drawn.
window_shot() {
    sleep 0.5
    import -window "$1" "$2"
}

# click_times WINDOW-ID COUNT X Y WIDTH HEIGHT: COUNT clicks in the middle
# of a control whose box is given in pixels of the window's client area.
# The client area is the window's bottom part: above it only the board has
# its menu bar. (No --sync: it waits in vain when the pointer is already
# there.)
click_times() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    client_top=$((Y + HEIGHT - CLIENT_HEIGHT))
    xdotool mousemove $((X + $3 + $5 / 2)) $((client_top + $4 + $6 / 2)) sleep 0.05 \
        click --repeat "$2" --delay 10 1
}

# click_in WINDOW-ID X Y WIDTH HEIGHT: one such click.
click_in() {
    click_times "$1" 1 "$2" "$3" "$4" "$5"
}

# prices_digest: a checksum of the board's arrow and price columns, from
# the first row's arrow to the last row's arrow and across to the price
# fields' right edge, which change when a month goes by and at no trade;
# empty output once the board is gone.
read -r columns_left columns_top _ _ <<EOF
$(place Form2/ka)
EOF
read -r price_left _ price_width _ <<EOF
$(place Form2/KKkurssi)
EOF
read -r _ last_top _ last_height <<EOF
$(place Form2/by)
EOF
columns_size=$((price_left + price_width - columns_left))x$((last_top + last_height - columns_top))
prices_digest() {
    eval "$(xdotool getwindowgeometry --shell "$board" 2>/dev/null)" || true
    import -window "$board" \
        -crop "$columns_size+$columns_left+$((HEIGHT - CLIENT_HEIGHT + columns_top))" rgb:- \
        2>/dev/null | md5sum
}

# next_month OUTCOME-WIDTH: clicks "Seuraava kuukausi" and waits up to 15 s
# until the month shows: the prices change, or a window OUTCOME-WIDTH pixels
# wide appears.
next_month() {
    before=$(prices_digest)
    click_in "$board" $(place Form2/Kuukausi)
    tries=0
    while [ "$(prices_digest)" = "$before" ] && [ -z "$(window_of_width "$1")" ]; do
        [ $tries -lt 150 ] || { echo "the month did not show" >&2; exit 1; }
        sleep 0.1
        tries=$((tries + 1))
    done
}

start_game "$program"
start=$(wait_window $START)
window_shot "$start" "$shots/whole-1-start.png"

CLIENT_HEIGHT=$(height_of Form1)
click_in "$start" $(place Form1/Command1) # "Pelaamaan"
wait_gone $START
board=$(wait_window $BOARD)
window_shot "$board" "$shots/whole-2-board.png"

# "Seuraava kuukausi" until a notice appears, without trading: the money
# stays 1000, so no month can end the game. Half of all games see their
# first bankruptcy within 7 months, nearly all within 50.
CLIENT_HEIGHT=$(height_of Form2)
month=0
while [ -z "$(window_of_width $NOTICE)" ]; do
    [ $month -lt 400 ] || { echo "no bankruptcy in $month months" >&2; exit 1; }
    next_month $NOTICE
    month=$((month + 1))
done
notice=$(wait_window $NOTICE)
echo "first bankruptcy after $month months"
window_shot "$notice" "$shots/whole-3-notice.png"
shot "$shots/whole-4-screen-at-bankruptcy.png"

CLIENT_HEIGHT=$(height_of Konkka)
click_in "$notice" $(place Konkka/Command1) # "Ok"
wait_gone $NOTICE

# Buy Gigasofta, Rambonia and Mc Burger on credit. A price of a company with
# a floor of 20 never falls below 0,01 in one month, Rambonia's below 8,01
# or Mc Burger's below 12, so a few rounds take the money below zero even if
# one of them is bankrupt and cannot be bought; then a month loses.
CLIENT_HEIGHT=$(height_of Form2)
round=0
while [ -z "$(window_of_width $LOSS)" ]; do
    [ $round -lt 5 ] || { echo "no loss after $round rounds of buying" >&2; exit 1; }
    for buy in Osta4 Osta5 osta6; do
        click_times "$board" 150 $(place Form2/$buy)
    done
    next_month $LOSS
    round=$((round + 1))
done
loss=$(wait_window $LOSS)
wait_gone $BOARD
window_shot "$loss" "$shots/whole-5-loss.png"
shot "$shots/whole-6-screen-at-loss.png"

CLIENT_HEIGHT=$(height_of Form4)
click_in "$loss" $(place Form4/Command1) # "OK"
expect_end 0
echo "whole game passed; screenshots in $shots"
