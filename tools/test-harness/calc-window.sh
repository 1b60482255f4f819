# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # its settings are for the scripts that source it
# Sourced by the scripts that drive the calculator's window in X.
# shellcheck source=tools/test-harness/harness.sh # checked from the project's top
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# The id of the visible window (or error box) titled TITLE ("Тревалон"),
# waiting up to SECONDS (10) for it. Each search is asked afresh rather than
# left to xdotool's --sync: a search ends at the X error it gets when a
# window it is looking at is destroyed meanwhile, as wine makes and destroys
# windows while it starts; the last search's error is told if none is found.
# Usage: find_window [SECONDS [TITLE]]
find_window() {
    local found="" deadline=$((SECONDS + ${1:-10})) errors
    errors=$(mktemp)
    while :; do
        found=$(timeout 5 xdotool search --onlyvisible --name "^${2:-Тревалон}\$" 2>"$errors" | head -n 1) || true
        [ -n "$found" ] && break
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    [ -n "$found" ] || cat "$errors" >&2
    rm -f "$errors"
    [ -n "$found" ] && echo "$found"
}

# client_geometry WINDOW: the client area's place and size on the screen:
# X Y WIDTH HEIGHT.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# is_framed WINDOW: whether the window manager has put its frame round it.
is_framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= '; }

# has_settled WINDOW: framed and fitted to its frame, the same place and size
# twice running, half a second apart.
has_settled() {
    local before
    before=$(client_geometry "$1")
    sleep 0.5
    [ "$(client_geometry "$1")" = "$before" ]
}

# Where the controls are clicked within the window, from the form description.
FIREPLACE=$(control_place CheckBox9)       # "Камин"
HEALTH=$(control_place CheckBox10)         # "регенерация здоровья на"
HEALTH_FIELD=$(control_place Edit1)
SHOP=$(control_place RadioButton2)         # "магазин"
CALCULATE=$(control_place BitBtn2)         # "Подсчитать"
EXIT=$(control_place BitBtn3)              # "Выход"
REPORT_PANE=$(control_place Edit)

# press WINDOW PLACE: a click there. The program handles the window's input
# in the order it was given, so a later click or key sees this one done; what
# a click brings about is waited for where it is checked. On a screen scaled
# by WINDOW_SCALE (1) the place is as far again from the window's corner.
press() {
    local x y scale=${WINDOW_SCALE:-1}
    read -r x y <<<"$2"
    # The scale may be fractional (1.25): scaled and rounded by awk.
    read -r x y < <(awk -v x="$x" -v y="$y" -v s="$scale" 'BEGIN { printf "%d %d\n", x * s + 0.5, y * s + 0.5 }')
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# calculate_sample WINDOW: the fireplace with 10 % more health and the shop
# chosen, then «Подсчитать», as the pictures of the window show them.
calculate_sample() {
    press "$1" "$FIREPLACE"
    press "$1" "$HEALTH"
    press "$1" "$HEALTH_FIELD"
    xdotool type --delay 50 10
    press "$1" "$SHOP"
    press "$1" "$CALCULATE"
}

# The report "Подсчитать" writes for the controls as the window starts.
START_UP_REPORT=$(expected_report StartUp)

# read_report WINDOW EXPECTED [SECONDS]: copies the report as a person would
# (a click into the pane, Ctrl+A, Ctrl+C) and prints what the clipboard holds
# once it is EXPECTED, or what it last held after SECONDS (5).
read_report() {
    local report="" deadline=$((SECONDS + ${3:-5}))
    press "$1" "$REPORT_PANE"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    # The program answers for the clipboard once it has handled the keys.
    while :; do
        report=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$report" = "$2" ] && break
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    printf '%s\n' "$report"
}

# start_window_manager [OPENBOX OPTION...]: openbox on the display, waited
# for (up to 5 seconds) until it manages the screen; its process id is left
# in manager, for the script to end it.
start_window_manager() {
    openbox "$@" >/dev/null 2>&1 &
    manager=$!
    until_true 5 window_manager_running || true
}
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

