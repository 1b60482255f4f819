#!/bin/bash
# A failure during start-up is caught by the start-up's guard: the error
# box says what went wrong, and after OK the program ends with exit code 0.
# Usage: with-xvfb.sh startup_failure.sh PROGRAM_WITHOUT_ITS_FORM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require xdotool xclip
"$program" >/dev/null 2>&1 &
app=$!
trap 'kill "${app:-}" 2>/dev/null || true' EXIT

box=$(find_window) \
    || fail "no error box titled Тревалон"
# Read the message as a user can: select it with a triple click.
xdotool mousemove --window "$box" 100 18 click --repeat 3 1
for _ in $(seq 50); do
    text=$(timeout 2 xclip -o -selection primary 2>/dev/null || true)
    grep -qF 'Нет описания формы TCALC.' <<<"$text" && break
    sleep 0.1
done
grep -qF 'Нет описания формы TCALC.' <<<"$text" || fail "the box reads: $text"

xdotool key --clearmodifiers Return
wait_for_end "$app" 10 || fail "program still running after OK"
app=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "start-up failure: shown in the error box, exit code 0"
