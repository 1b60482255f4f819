#!/bin/bash
# SPDX-License-Identifier: MIT
# One start, "Подсчитать" (its report read back) and "Выход" under valgrind's
# memcheck: no block lost for good may have been allocated by the program's
# own code.
# Usage: with-xvfb.sh memcheck.sh PROGRAM SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
sources=$2
log=$(mktemp)
trap 'kill "${app:-}" 2>/dev/null || true; rm -f "$log"' EXIT
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require valgrind xdotool xclip

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=40 --fullpath-after= \
    --log-file="$log" "$program" >/dev/null 2>&1 &
app=$!
window=$(find_window 120) \
    || fail "no window under valgrind"
# valgrind is slow: each step waits for what it brings about, with a deadline.
press "$window" "$CALCULATE"
report=$(read_report "$window" "$START_UP_REPORT" 60)
[ "$report" = "$START_UP_REPORT" ] || fail "report under valgrind reads:
$report"
press "$window" "$EXIT"
wait_for_end "$app" 120 || fail "program still running after Выход"
app=
[ "$status" -eq 0 ] || fail "exit code $status"

grep -q 'ERROR SUMMARY' "$log" || fail "valgrind did not finish: $(tail -5 "$log")"
# A loss record is ours when one of the innermost frames of its stack, the
# allocation and the few calls around it, lies in our sources. Deeper down
# every stack passes through the program's own start-up, including
# Qt's and the system's one-time allocations made on its behalf.
ours=$(awk -v sources="$sources" -v depth=6 '
    /definitely lost in loss record/ { record = $0; keep = 0; inside = 1; frames = 0; next }
    inside && /^==[0-9]+== *$/ { if (keep) print record; inside = 0; next }
    inside && /^==[0-9]+== +(at|by) 0x/ { if (++frames <= depth && index($0, sources)) keep = 1 }
    END { if (inside && keep) print record }' "$log")
[ -z "$ours" ] || fail "leaks from the program's own code:
$ours
$(cat "$log")"
echo "memcheck: $(grep -m1 'definitely lost:' "$log" | sed 's/^==[0-9]*== *//'), none from our code"
