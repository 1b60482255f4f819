#!/bin/bash
# SPDX-License-Identifier: MIT
# The built program in a real X server, used as a person would: find the
# window, press "Подсчитать", read the report, open the pane's and a field's
# menu with Shift+F10, press "Выход".
# Usage: with-xvfb.sh end_to_end.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require xdotool xclip xwininfo xprop xkbcomp

# Qt's own options must change nothing: the window still appears
# on this display, laid out left to right (else "Выход" would be missed),
# and no help text is printed.
"$program" -platform offscreen -reverse --help >"$work/out.log" 2>&1 &
app=$!

window=$(find_window) \
    || fail "no window titled Тревалон"
geometry=$(xwininfo -id "$window")
grep -q 'Width: 520' <<<"$geometry" || fail "window is not 520 wide: $geometry"
grep -q 'Height: 523' <<<"$geometry" || fail "window is not 523 high: $geometry"
xprop -id "$window" WM_CLASS | grep -q '"trevalon-calc"' || fail "window class: $(xprop -id "$window" WM_CLASS)"
[ "$(xprop -id "$window" _NET_WM_ICON | wc -c)" -gt 1000 ] || fail "window has no icon"

press "$window" "$CALCULATE"
report=$(read_report "$window" "$START_UP_REPORT")
[ "$report" = "$START_UP_REPORT" ] || fail "report reads:
$report"

# Shift+F10 opens the menu of the pane, which the report's reading left
# focused, and of a field, as the Menu key does; Escape closes it.
# windows_shown COUNT: whether the program shows that many windows.
windows_shown() { [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq "$1" ]; }
# F10 by its keycode: given the keysym, xdotool 3.20160805 also holds the
# modifiers of the first map entry for the key's level, and
# xkeyboard-config 2.48 maps Alt to F10's first level, so "shift+F10" sent
# Shift+Alt+F10.
f10=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | sed -n 's/^ *<FK10> *= *\([0-9]*\);.*/\1/p')
[ -n "$f10" ] || fail "no keycode for F10 in the server's keymap"
for control in pane field; do
    [ "$control" = field ] && press "$window" "$HEALTH_FIELD"
    xdotool key --clearmodifiers "shift+$f10"
    until_true 5 windows_shown 2 || fail "Shift+F10 opened no menu in the $control"
    xdotool key Escape
    until_true 5 windows_shown 1 || fail "Escape left the $control's menu open"
done

press "$window" "$EXIT"
wait_for_end "$app" 10 || fail "program still running after Выход"
app=
[ "$status" -eq 0 ] || fail "exit code $status"
! grep -qi 'usage\|options' "$work/out.log" || fail "the program printed help: $(cat "$work/out.log")"
echo "end to end: window found, report read, menus opened with Shift+F10, exit code 0"
