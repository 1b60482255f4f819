#!/bin/bash
# SPDX-License-Identifier: MIT
# A window the user has moved stays where it was put: dragged by its title
# bar under a window manager (openbox), it keeps its place when it is
# minimised and restored, when its desktop is left and come back to (both
# unmap and map it again), and when the desktop's theme changes.
# Usage: with-xvfb.sh moved_window.sh PROGRAM [XSETTINGS_TOOL]
# XSETTINGS_TOOL, where built, announces a new GTK theme name as a desktop's
# settings daemon does; the program then runs with the GTK platform theme,
# which passes the change on as a theme change.
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
xsettings=${2:-}
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require openbox xdotool xprop xwininfo
work=$(mktemp -d)
cleanup() {
    end_processes "${app:-}" "${settings:-}" "${manager:-}" "${bus:-}"
    rm -rf "$work"
}
trap cleanup EXIT

# Two desktops, so that one can be left for the other.
sed -e 's|<number>[0-9]*</number>|<number>2</number>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
start_window_manager --config-file "$work/rc.xml"
if [ -n "$xsettings" ]; then
    start_private_session "$work"
    : >"$work/theme"
    "$xsettings" Adwaita "$work/theme" >"$work/xsettings.log" 2>&1 &
    settings=$!
    until_true 10 grep -q '^ready' "$work/xsettings.log" || fail "no settings daemon: $(cat "$work/xsettings.log")"
    export QT_QPA_PLATFORMTHEME=gtk3
fi
"$program" >/dev/null 2>&1 &
app=$!
window=$(find_window) || fail "no window titled Тревалон"

# The client area's place on the screen: X Y.
client_place() { client_geometry "$window" | cut -d' ' -f1,2; }
until_true 10 is_framed "$window" || fail "the window manager did not frame the window"
until_true 10 has_settled "$window" || fail "the window keeps moving after it is framed"
read -r start_x start_y < <(client_place)

# Dragged by its title bar, as a user moves a window, 180 to the left and 60
# up (the window starts in the middle of a 1024x768 screen).
title_bar_y=$((start_y - 8))
xdotool mousemove $((start_x + 100)) "$title_bar_y" mousedown 1
xdotool mousemove_relative --sync -- -90 -30
xdotool mousemove_relative --sync -- -90 -30 mouseup 1
moved() { [ "$(client_place)" = "$((start_x - 180)) $((start_y - 60))" ]; }
until_true 5 moved || fail "the drag did not move the window: from $start_x,$start_y to $(client_place)"
read -r moved_x moved_y < <(client_place)

# still_in_place WHAT: fails unless the window, visible again, stays where
# it was moved to for as long as it takes the program to handle the expose.
still_in_place() {
    until_true 5 xdotool search --onlyvisible --name '^Тревалон$' >/dev/null || fail "$1: the window is not visible again"
    until_true 5 has_settled "$window" || true
    [ "$(client_place)" = "$moved_x $moved_y" ] \
        || fail "$1: the window moved from $moved_x,$moved_y to $(client_place)"
}

xdotool windowminimize --sync "$window"
xdotool windowactivate --sync "$window" 2>/dev/null
still_in_place "minimised and restored"

xdotool set_desktop 1
until_true 5 sh -c "! xdotool search --onlyvisible --name '^Тревалон$' >/dev/null" \
    || fail "the window is still visible on the other desktop"
xdotool set_desktop 0
still_in_place "its desktop left and come back to"

if [ -n "$xsettings" ]; then
    printf 'HighContrast\n' >>"$work/theme"
    kill -HUP "$settings"
    until_true 5 grep -q '^announced HighContrast' "$work/xsettings.log" \
        || fail "the settings daemon did not announce the theme: $(cat "$work/xsettings.log")"
    still_in_place "the desktop's theme changed"
fi
echo "moved window: stays at $moved_x,$moved_y across minimise, desktop switch${xsettings:+ and a theme change}"
