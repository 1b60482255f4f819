#!/bin/bash
# SPDX-License-Identifier: MIT
# Under a window manager that frames the window, the whole window, frame
# included, is 550 pixels high (times the screen's scale), or as high as the
# screen's free area where that is less, and it stands in the middle of the
# free area; on an axis where it does not fit in that area it starts at the
# area's edge instead, so that its title bar can be reached. Its client is
# 520 pixels wide (times the scale), or wider by a scroll bar where it is
# cut short and scrolls.
# Usage: [XVFB_SCREEN=WxH] with-xvfb.sh framed_window.sh PROGRAM [SCALE [dpi]]
# SCALE (1) is set through QT_SCALE_FACTOR, or with "dpi" through the X
# resource Xft.dpi (96 times SCALE), as desktop settings do.
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
scale=${2:-1}
# times_scale N: N device pixels at the scale, rounded as Qt rounds.
times_scale() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d\n", n * s + 0.5 }'; }
# A frame of odd pixels on a scaled screen is rounded to whole logical
# pixels, which may leave the outer height up to a logical pixel short.
slack=$(awk -v s="$scale" 'BEGIN { printf "%d\n", s == int(s) ? s - 1 : int(s) }')
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require openbox xdotool xprop xwininfo xdpyinfo
work=$(mktemp -d)
trap 'kill "${app:-}" "${manager:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Margins the window manager keeps free, as a panel would, so that the free
# area differs from the screen.
sed -e '/<margins>/,/<\/margins>/{s|<top>0</top>|<top>30</top>|;s|<left>0</left>|<left>40</left>|}' \
    /etc/xdg/openbox/rc.xml >"$work/rc.xml"
start_window_manager --config-file "$work/rc.xml"
# Set while the window manager is connected: the server forgets its
# resources whenever its last client leaves.
if [ "${3:-}" = dpi ]; then
    # As xrdb writes it: Qt reads "Xft.dpi:" followed by a tab.
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%d\n' "$(times_scale 96)")"
    unset QT_SCALE_FACTOR
else
    export QT_SCALE_FACTOR=$scale
fi
# The window manager announces the free area, margins taken off, soon after
# it starts.
for _ in $(seq 50); do
    IFS=', ' read -r area_x area_y area_width area_height _ \
        < <(xprop -root _NET_WORKAREA | grep -o '[0-9, ]*$' || true) || true
    [ "${area_y:-}" = 30 ] && break
    sleep 0.1
done
[ "${area_y:-}" = 30 ] || fail "the window manager keeps no margin: free area ${area_x:-}, ${area_y:-}"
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

# The frame's place and size on the screen, from the client area's:
# FRAME_X, FRAME_Y, OUTER_WIDTH, OUTER_HEIGHT; and the client's WIDTH.
read_geometry() {
    local info
    info=$(xwininfo -id "$window")
    WIDTH=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    FRAME_X=$(($(awk '/Absolute upper-left X/ { print $NF }' <<<"$info") - left))
    FRAME_Y=$(($(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info") - top))
    OUTER_WIDTH=$((WIDTH + left + right))
    OUTER_HEIGHT=$(($(awk '/^ *Height:/ { print $NF }' <<<"$info") + top + bottom))
}
# Whether A and B differ by at most SLACK: near A B SLACK.
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
expected_height=$(times_scale 550)
[ "$expected_height" -le "$area_height" ] || expected_height=$area_height
# Where the frame belongs on one axis: the free area's start if the window
# does not fit, else where the window's centre is the area's.
# placed OUTER_SIZE AREA_START AREA_SIZE
placed() {
    if [ "$1" -gt "$3" ]; then
        echo "$2"
    else
        echo $(($2 + $3 / 2 - $1 / 2))
    fi
}
expected_left() { placed "$OUTER_WIDTH" "$area_x" "$area_width"; }
expected_top() { placed "$OUTER_HEIGHT" "$area_y" "$area_height"; }
in_place() {
    near "$OUTER_HEIGHT" "$expected_height" "$slack" \
        && near "$FRAME_X" "$(expected_left)" 2 && near "$FRAME_Y" "$(expected_top)" 2
}
# The window takes its final height once it knows its frame, and is placed
# again right after.
for _ in $(seq 50); do
    read_geometry
    in_place && break
    sleep 0.1
done
near "$OUTER_HEIGHT" "$expected_height" "$slack" \
    || fail "outer height $OUTER_HEIGHT, not $expected_height (frame $top+$bottom)"
# A window cut short whose client scrolls is wider by the scroll bar, at
# most 20 pixels, where the free area leaves room for it.
widened() {
    [ "$expected_height" -lt "$(times_scale 550)" ] && [ "$WIDTH" -gt "$(times_scale 520)" ] \
        && [ "$WIDTH" -le "$(times_scale 540)" ] && [ "$OUTER_WIDTH" -le "$area_width" ]
}
[ "$WIDTH" -eq "$(times_scale 520)" ] || widened \
    || fail "client width $WIDTH (outer $OUTER_WIDTH on a free area $area_width wide)"
[ "$FRAME_Y" -ge "$area_y" ] || fail "title bar out of reach: frame top at $FRAME_Y, free area from $area_y"
near "$FRAME_Y" "$(expected_top)" 2 \
    || fail "frame top at $FRAME_Y, not $(expected_top) (outer height $OUTER_HEIGHT, free area $area_y+$area_height)"
[ "$FRAME_X" -ge "$area_x" ] || fail "frame's left edge off the free area: at $FRAME_X, area from $area_x"
near "$FRAME_X" "$(expected_left)" 2 \
    || fail "frame's left at $FRAME_X, not $(expected_left) (outer width $OUTER_WIDTH, free area $area_x+$area_width)"
echo "framed window at scale $scale${3:+ ($3)}: ${OUTER_WIDTH}x$OUTER_HEIGHT with its frame at $FRAME_X,$FRAME_Y;" \
    "free area ${area_width}x$area_height at $area_x,$area_y"
