#!/bin/bash
# SPDX-License-Identifier: MIT
# Qt's own title bar under weston offers a maximise button although
# the window cannot be resized. Clicked, the window keeps its size and stays
# usable: "Подсчитать" writes the report, "Выход" ends the program with 0.
# weston runs on its X11 back end inside Xvfb, so that the pointer reaches
# the title bar, and without its panel or animations; the window is found in
# weston's screenshot by the colour of its face, since weston places new
# windows where it likes. SCREENSHOT, if named, gets weston's screen with
# the report written after the maximise request.
# Usage: with-xvfb.sh wayland_maximise.sh PROGRAM QT_PLUGIN_DIRECTORY [SCREENSHOT.png]
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
plugins=$2
screenshot=${3:-}
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require weston weston-screenshooter xdotool convert
# The plug-in is libqwayland-generic.so in older versions of Qt,
# libqwayland.so in newer ones.
compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null \
    || { echo "SKIP: no Qt Wayland plug-in in $plugins/platforms" >&2; exit 77; }
work=$(mktemp -d)
trap 'kill "${app:-}" "${compositor:-}" "${bus:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A session bus of the test's own: without one Qt looks for the
# user's, through X.
start_private_session "$work"
export WAYLAND_DISPLAY=wayland-maximise QT_QPA_PLATFORM=wayland
printf '[shell]\npanel-position=none\nstartup-animation=none\nclose-animation=none\nfocus-animation=none\n' \
    >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
    --idle-time=0 --debug --socket="$WAYLAND_DISPLAY" >"$work/weston.log" 2>&1 &
compositor=$!
until_true 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$work/weston.log")"
# weston's back end moves its own pointer by how far X's moves, from wherever
# its own started: pushed into the far corners, the two meet.
xdotool mousemove --sync 0 0 mousemove --sync 1023 767 mousemove --sync 0 0
WAYLAND_DEBUG=client "$program" >"$work/program.log" 2>&1 &
app=$!

take_screenshot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$work"/wayland-screenshot-*.png "$work/screen.png"
}
# The window's face, title bar and frame are the one colour of the style's
# button face: the box around every pixel of it is the window with its
# frame. The pointer, which has pixels of that colour too, is left out by
# taking the pixels seen with the pointer near two far corners. Prints
# X Y WIDTH HEIGHT.
face_pixels() {
    xdotool mousemove "$1" "$2"
    take_screenshot || return 1
    convert "$work/screen.png" -fill black +opaque 'srgb(239,239,239)' -fill white -opaque 'srgb(239,239,239)' "$3"
}
window_box() {
    face_pixels 8 760 "$work/left.png" && face_pixels 1016 760 "$work/right.png" || return 1
    convert "$work/left.png" "$work/right.png" -compose darken -composite \
        -trim -format '%X %Y %w %h\n' info: 2>/dev/null | tr -d '+'
}
drawn() { [ "$(grep -c 'wl_surface[@#][0-9]*\.commit' "$work/program.log")" -gt 2 ]; }
until_true 10 drawn || fail "the window was never drawn"
box_is() { read -r x y width height < <(window_box) && [ "${width:-0}" -eq "$1" ] && [ "${height:-0}" -eq "$2" ]; }
until_true 10 box_is 526 550 || fail "no 526x550 window on weston's screen: ${width:-?}x${height:-?}"

# The title bar's buttons, from its right end: close, maximise, minimise.
# The pointer comes to rest before it clicks, as a hand's would: the title
# bar takes a click only on a button it has seen the pointer reach. Each
# look takes a screenshot, which has weston draw its screen.
motions() { grep -Ec 'wl_pointer[@#][0-9]*\.(enter|motion)\(' "$work/program.log" || true; }
# A motion weston let pass while busy is not sent again: each look moves
# the pointer a pixel down or back.
nudge=0
motions_since() {
    nudge=$((1 - nudge))
    xdotool mousemove "$2" $(($3 + nudge))
    take_screenshot && [ "$(motions)" -gt "$1" ]
}
point_at() {
    local seen
    seen=$(motions)
    xdotool mousemove "$1" "$2"
    until_true 20 motions_since "$seen" "$1" "$2" || fail "the program never saw the pointer at $1,$2"
}
point_at $((x + width - 40)) $((y + 15))
xdotool click 1
until_true 10 grep -q 'set_maximized()' "$work/program.log" || fail "the click asked for no maximised state"
configured() { grep -q 'xdg_toplevel[@#][0-9]*\.configure([1-9][0-9]*, [1-9][0-9]*, ' "$work/program.log"; }
until_true 10 configured || fail "weston never configured the window maximised"
# The window declines the state by being shown afresh, in its normal state.
shown_afresh() { [ "$(grep -c 'get_toplevel(' "$work/program.log")" -ge 2 ] && drawn; }
until_true 10 shown_afresh \
    || fail "the window was not shown again: $(grep -o 'xdg_toplevel[@#][0-9]*\.[a-z_]*(' "$work/program.log" | tail -n 3)"
until_true 10 box_is 526 550 || fail "the window is ${width:-?}x${height:-?} after the maximise request"
kill -0 "$app" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$work/program.log" | tail -n 3)"

# The client area starts 3 pixels right of the frame's edge and below a
# 30-pixel title bar. The report pane is blank until a report is written
# into it: its inside, 2 pixels in from its place in the form description.
click_at() {
    read -r cx cy <<<"$1"
    point_at $((x + 3 + cx)) $((y + 30 + cy))
    xdotool click 1
}
read -r pane_x pane_y _ _ < <(control_rect Edit)
report_written() {
    take_screenshot \
        && [ "$(convert "$work/screen.png" -crop 500x150+$((x + 3 + pane_x + 2))+$((y + 30 + pane_y + 2)) -format '%k' info:)" \
            -gt 1 ]
}
click_at "$CALCULATE"
until_true 10 report_written || fail "no report in the pane after Подсчитать"
[ -z "$screenshot" ] || cp "$work/screen.png" "$screenshot"
click_at "$EXIT"
wait_for_end "$app" 10 || fail "program still running after Выход"
app=
[ "$status" -eq 0 ] || fail "exit code $status: $(grep -v '^\[' "$work/program.log" | tail -n 3)"
echo "wayland maximise: the window stayed ${width}x$height, Выход ended it with 0"
