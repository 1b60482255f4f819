#!/bin/bash
# Under a window manager that frames the window, the whole window, frame
# included, is 550 pixels high, and it stands in the middle of the screen.
# Usage: with-xvfb.sh framed_window.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/calc-window.sh"
require openbox xdotool xprop xwininfo xdpyinfo

openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "${app:-}" "$manager" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
"$program" >/dev/null 2>&1 &
app=$!

window=$(find_window) \
    || fail "no window titled Тревалон"
for _ in $(seq 50); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' || true)
    [ -n "$extents" ] && break
    sleep 0.1
done
[ -n "$extents" ] || fail "the window manager did not frame the window"
IFS=', ' read -r left right top bottom <<<"$extents"
# The client area's place and size on the screen: X, Y, WIDTH, HEIGHT.
read_geometry() {
    local info
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
}
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
# Whether A and B are at most 2 pixels apart.
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
# The outer height and the centre of the framed window; true once it is 550
# high and in the middle of the screen.
placed() {
    read_geometry
    outer=$((HEIGHT + top + bottom))
    centre_x=$((X - left + (WIDTH + left + right) / 2))
    centre_y=$((Y - top + outer / 2))
    [ "$outer" -eq 550 ] && near "$centre_x" $((screen_width / 2)) && near "$centre_y" $((screen_height / 2))
}
# The window takes its final height once it knows its frame, and is
# centred again right after.
for _ in $(seq 50); do
    placed && break
    sleep 0.1
done
[ "$outer" -eq 550 ] || fail "outer height $outer (client $HEIGHT, frame $top+$bottom)"
[ "$WIDTH" -eq 520 ] || fail "client width $WIDTH"
near "$centre_x" $((screen_width / 2)) || fail "not centred across: window centre at $centre_x of $screen_width"
near "$centre_y" $((screen_height / 2)) || fail "not centred down: window centre at $centre_y of $screen_height"
echo "framed window: 550 high with its frame, centred"
