#!/bin/bash
# SPDX-License-Identifier: MIT
# Every case of the reports' table through the real window, as a person
# would: «Очистить», the case's boxes, variant and fields clicked and typed,
# «Подсчитать», the report copied out of its pane; then «Выход», exit code 0.
# One window for all cases.
# Usage: with-xvfb.sh window-reports.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
source "$(dirname "$0")/calc-window.sh"
require xdotool xclip xwininfo python3
work=$(mktemp -d)
trap 'end_processes "${app:-}"; rm -rf "$work"' EXIT

# NAME, the boxes, the variant and the four fields of each case, one a line,
# as shell words.
python3 -c '
import shlex, sys
sys.path.insert(0, sys.argv[1])
from recorded_reports import report_cases
for name, case in report_cases().items():
    print(shlex.join([name, " ".join(map(str, case["boxes"])), str(case["variant"]), *case["fields"]]))
' "$harness_dir" >"$work/cases"

"$program" >"$work/program.log" 2>&1 &
app=$!
window=$(find_window) || fail "no window titled Тревалон: $(cat "$work/program.log")"
CLEAR=$(control_place BitBtn1)
passed=0
while IFS= read -r line; do
    eval "set -- $line"
    name=$1 boxes=$2 variant=$3
    shift 3
    press "$window" "$CLEAR"
    for box in $boxes; do
        press "$window" "$(control_place "CheckBox$box")"
    done
    [ "$variant" = 1 ] || press "$window" "$(control_place "RadioButton$variant")"
    for field in 1 2 3 4; do
        text=${!field}
        [ -n "$text" ] || continue
        press "$window" "$(control_place "Edit$field")"
        xdotool type --delay 20 -- "$text"
    done
    press "$window" "$CALCULATE"
    expected=$(expected_report "$name")
    report=$(read_report "$window" "$expected")
    [ "$report" = "$expected" ] || fail "$name: the report reads:
$report
not:
$expected"
    passed=$((passed + 1))
done <"$work/cases"

press "$window" "$EXIT"
wait_for_end "$app" 10 || fail "program still running after Выход"
app=
[ "$status" -eq 0 ] || fail "exit code $status after Выход"
echo "reports through the window: $passed cases as recorded, exit code 0"
