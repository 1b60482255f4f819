#!/bin/bash
# SPDX-License-Identifier: MIT
# The program used from the keyboard alone: Return and keypad Enter on the
# focused «Подсчитать», «Очистить» and «Выход» press it; in a number field
# and on a box they press nothing, nor does Escape anywhere. The report pane
# holds a text typed by hand that either command would replace or empty.
# Usage: with-xvfb.sh enter-on-buttons.sh COMMAND... (the program, or wine
# and the program)
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
trap 'kill "${app:-}" 2>/dev/null || true; end_processes ${manager:-}' EXIT
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require xdotool xclip openbox
start_window_manager

"$@" &
app=$!
window=$(find_window 60) || fail "no window titled Тревалон"

# focus_from_pane STEPS: the focus STEPS controls back from the report pane
# along the tab order (…, «Очистить», «Подсчитать», «Выход», the pane).
focus_from_pane() {
    press "$window" "$REPORT_PANE"
    local step
    for ((step = 0; step < $1; step++)); do xdotool key --clearmodifiers shift+Tab; done
}

press "$window" "$REPORT_PANE"
xdotool type --delay 50 typed
press "$window" "$HEALTH_FIELD"
xdotool key Return KP_Enter Escape
xdotool key --clearmodifiers shift+Tab # on the box «регенерация здоровья на»
xdotool key Return KP_Enter Escape
for steps in 1 2 3; do
    focus_from_pane "$steps"
    xdotool key Escape
done
report=$(read_report "$window" typed 2 | tr -d '\r')
[ "$report" = typed ] || fail "Enter in a field or on a box, or Escape, ran a command: the pane reads
$report"

focus_from_pane 2
xdotool key Return
report=$(read_report "$window" "$START_UP_REPORT" 10 | tr -d '\r')
[ "$report" = "$START_UP_REPORT" ] || fail "Return on the focused «Подсчитать»: the pane reads
$report"

focus_from_pane 3
xdotool key KP_Enter                  # «Очистить»
xdotool key Tab KP_Enter              # «Подсчитать»
cleared="Всего затрат: GOLD = 0 QP = 0"
report=$(read_report "$window" "$cleared" 10 | tr -d '\r')
[ "$report" = "$cleared" ] \
    || fail "keypad Enter on the focused «Очистить», then «Подсчитать»: the pane reads
$report"

focus_from_pane 1
xdotool key Return
wait_for_end "$app" 20 || fail "program still running after Return on the focused «Выход»"
app=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "Return and keypad Enter pressed the focused buttons; in a field, on a box and with Escape nothing ran"
