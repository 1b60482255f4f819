#!/bin/bash
# SPDX-License-Identifier: MIT
# A failure during start-up, whatever is thrown, is caught by the start-up's
# guard: the error box says what went wrong, and after OK the program ends
# with exit code 1.
# Usage: with-xvfb.sh startup_failure.sh PROGRAM_WITH_A_FAILING_FORM
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
failing_form=$1
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require xdotool xclip
trap 'kill "${app:-}" 2>/dev/null || true' EXIT

# Each case: how the form's building fails (failing_form.cpp), and what the
# box says.
cases=(
    "exception|В описании формы Calc нет элемента GroupBox1 типа TGroupBox."
    "bad_alloc|Недостаточно памяти."
    "logic_error|Внутренняя ошибка программы: vector::_M_range_check."
    "int|Непредвиденная ошибка."
)
for case in "${cases[@]}"; do
    IFS='|' read -r fault message <<<"$case"
    what="failing form: $fault"
    STARTUP_FAULT=$fault "$failing_form" >/dev/null 2>&1 &
    app=$!
    box=$(find_window) \
        || fail "$what: no error box titled Тревалон"
    # Read the message as a user can: select it with a triple click.
    text=""
    for _ in $(seq 50); do
        xdotool mousemove --window "$box" 100 18 click --repeat 3 1
        text=$(timeout 2 xclip -o -selection primary 2>/dev/null || true)
        [ "$text" = "$message" ] && break
        sleep 0.1
    done
    [ "$text" = "$message" ] || fail "$what: the box reads: $text"

    xdotool key --clearmodifiers Return
    wait_for_end "$app" 10 || fail "$what: still running after OK"
    app=
    [ "$status" -eq 1 ] || fail "$what: exit code $status"
done
echo "start-up failures: each shown in the error box, exit code 1"
