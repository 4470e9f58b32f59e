# Helpers for driving the game in an X server with xdotool; sourced by the
# smoke scripts. Windows are found by their caption and client width, since
# every window of the game is captioned "Kurssiralli".

# in_own_xvfb SCRIPT ARGS...: runs the script again inside an X server of
# its own (1024 × 768, a free display number), unless it is already there.
in_own_xvfb() {
    if [ -z "${KURSSIRALLI_IN_XVFB:-}" ]; then
        export KURSSIRALLI_IN_XVFB=1
        exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
    fi
}

# take_arguments PROGRAM SHOW_WINDOW SCREENSHOT-FOLDER: the arguments of every
# script here. Sets program and shots, makes the folder, and reads the
# windows' places and sizes from the game's own tables through the test
# helper SHOW_WINDOW, for place.
take_arguments() {
    program=$1
    WINDOWS_DESCRIBED=$(/usr/bin/python3 "$(dirname "$0")/../desktop/window_description.py" "$2")
    [ -n "$WINDOWS_DESCRIBED" ] || { echo "$2 described no windows" >&2; return 1; }
    shots=$3
    mkdir -p "$shots"
}

# place NAME: prints "LEFT TOP WIDTH HEIGHT" in pixels: for a window's object
# name, its client area's first place and size; for WINDOW/CONTROL, the
# control's box in the window's client area.
place() {
    found=$(echo "$WINDOWS_DESCRIBED" | awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }')
    [ -n "$found" ] || { echo "no window or control $1 in the description" >&2; return 1; }
    echo "$found"
}

# width_of NAME, height_of NAME: one figure of place NAME.
width_of() {
    place "$1" | cut -d' ' -f3
}
height_of() {
    place "$1" | cut -d' ' -f4
}

# The game's process id, once start_game has run.
GAME_PID=""

# start_game PROGRAM: starts the game in the background.
start_game() {
    "$1" &
    GAME_PID=$!
}

# window_of_width WIDTH: prints the id of a visible game window whose client
# area is WIDTH pixels wide, or nothing.
window_of_width() {
    for id in $(xdotool search --onlyvisible --name '^Kurssiralli$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" -eq "$1" ]; then
            echo "$id"
            return 0
        fi
    done
}

# wait_window WIDTH: waits up to 15 s for such a window and prints its id;
# fails if it does not appear.
wait_window() {
    tries=0
    while [ $tries -lt 150 ]; do
        id=$(window_of_width "$1")
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended early" >&2; return 1; }
        sleep 0.1
        tries=$((tries + 1))
    done
    echo "no window $1 pixels wide appeared" >&2
    return 1
}

# wait_gone WIDTH: waits up to 15 s until no visible window has that width.
wait_gone() {
    tries=0
    while [ -n "$(window_of_width "$1")" ]; do
        [ $tries -lt 150 ] || { echo "the window $1 pixels wide stayed" >&2; return 1; }
        sleep 0.1
        tries=$((tries + 1))
    done
}

# click_at X Y: a left click at a place on the screen.
click_at() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# press KEY: a key press, with no modifier held, to whichever window has the
# keyboard focus.
press() {
    /usr/bin/python3 "$(dirname "$0")/press_key.py" "$1"
}

# focus WINDOW-ID: gives the window the keyboard focus, as a click on its
# caption would under a window manager.
focus() {
    xdotool windowfocus --sync "$1"
}

# shot FILE: a screenshot of the whole screen, after the last drawing settled.
shot() {
    sleep 0.5
    import -window root "$1"
}

# expect_end STATUS: waits up to 15 s for the game to end with that status.
expect_end() {
    tries=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        [ $tries -lt 150 ] || { echo "the game did not end" >&2; kill "$GAME_PID"; return 1; }
        sleep 0.1
        tries=$((tries + 1))
    done
    status=0
    wait "$GAME_PID" || status=$?
    if [ "$status" -ne "$1" ]; then
        echo "the game ended with status $status, not $1" >&2
        return 1
    fi
}
