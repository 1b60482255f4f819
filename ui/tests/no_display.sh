#!/bin/bash
# Without a display to open the window on, the program says so in one line
# of Russian and exits with 1, rather than aborting with the toolkit's text.
# Usage: no_display.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# No display named at all, then one that does not answer.
for display in "" ":$((RANDOM % 1000 + 5000))"; do
    status=0
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$display" \
        timeout 20 "$program" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "DISPLAY='$display': exit code $status, said: $output"
    [ "$(wc -l <<<"$output")" -eq 1 ] || fail "DISPLAY='$display': more than one line: $output"
    grep -q 'не удалось открыть окно: нет графического дисплея' <<<"$output" \
        || fail "DISPLAY='$display': said: $output"
done
echo "no display: one Russian line, exit code 1"
