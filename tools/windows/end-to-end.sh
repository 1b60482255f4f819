#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows program under wine, used as a person would: find the window,
# press "Подсчитать", read the report back through the clipboard, press
# "Выход", and the program ends with 0. The wine prefix is WINEPREFIX's.
# Usage: with-xvfb.sh end-to-end.sh PROGRAM.exe
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
trap 'kill "${app:-}" 2>/dev/null || true; end_processes ${manager:-}' EXIT
source "$(dirname "$0")/../test-harness/calc-window.sh"
require wine xdotool xclip xwininfo openbox
start_window_manager

wine "$program" &
app=$!
# Wine starts its own services first.
window=$(find_window 60) || fail "no window titled Тревалон"
geometry=$(xwininfo -id "$window")
grep -q 'Width: 520' <<<"$geometry" || fail "window is not 520 wide: $geometry"
echo "window $(awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }' <<<"$geometry")"

press "$window" "$CALCULATE"
report=$(read_report "$window" "$START_UP_REPORT" 10 | tr -d '\r')
[ "$report" = "$START_UP_REPORT" ] || fail "report reads:
$report"

press "$window" "$EXIT"
wait_for_end "$app" 20 || fail "program still running after Выход"
app=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "end to end under wine: window found, report read, exit code 0"
