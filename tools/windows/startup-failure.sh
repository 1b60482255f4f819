#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows program when it cannot start, and under a window manager, as
# a person would see it; each time the program ends with 1, instead of
# failing unseen or as a success.
# - No window can be opened (Qt's platform named as one that does
#   not exist): with no console to print to, Qt shows its own box
#   before it gives up, then the program's box says in Russian what failed.
#   The wine prefix is WINEPREFIX's, copied so that the setting stays with
#   this test.
# - Start-up fails inside its guard (the program with a form description
#   whose building leaves out the controls, or runs out of memory): the
#   error box says why, read back with Ctrl+C, which copies a Windows
#   message box.
# Usage: with-xvfb.sh startup-failure.sh PROGRAM.exe FAILING_FORM.exe
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
failing_form=$2
source "$(dirname "$0")/../test-harness/calc-window.sh"
require wine xdotool xclip xwininfo openbox
prefix=${WINEPREFIX:?}-startup-failure
rm -rf "$prefix"
cp -a "$WINEPREFIX" "$prefix"
trap 'kill "${app:-}" 2>/dev/null || true; WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    end_processes ${manager:-}; rm -rf "$prefix"' EXIT
WINEPREFIX=$prefix wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d nonesuch /f >/dev/null 2>&1
WINEPREFIX=$prefix wineserver --wait
start_window_manager
box_closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

WINEPREFIX=$prefix wine "$program" </dev/null >/dev/null 2>&1 &
app=$!
for which in Qt\'s program\'s; do
    box=$(find_window 60 trevalon-calc) || fail "no message box titled trevalon-calc: the $which"
    xdotool windowactivate --sync "$box" key Return
    # Closed once it is no longer shown, or no longer there at all.
    until_true 20 box_closed "$box" || fail "the $which box stayed open"
done
wait_for_end "$app" 20 || fail "program still running once the boxes were closed"
app=
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
echo "start-up failure under wine, no window: Qt's box, then the program's, exit code 1"

# Each case: how the form's building fails (ui/tests/failing_form.cpp), and
# what the box says.
cases=(
    "exception|В описании формы Calc нет элемента GroupBox1 типа TGroupBox."
    "bad_alloc|Недостаточно памяти."
)
for case in "${cases[@]}"; do
    IFS='|' read -r fault message <<<"$case"
    what="failing form: $fault"
    STARTUP_FAULT=$fault wine "$failing_form" </dev/null >/dev/null 2>&1 &
    app=$!
    box=$(find_window 60) || fail "$what: no error box titled Тревалон"
    text=""
    for _ in $(seq 50); do
        xdotool windowactivate --sync "$box" key --clearmodifiers ctrl+c
        text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
        grep -qxF "$message" <<<"$text" && break
        sleep 0.1
    done
    grep -qxF "$message" <<<"$text" || fail "$what: the box reads: $text"
    xdotool windowactivate --sync "$box" key Return
    wait_for_end "$app" 20 || fail "$what: still running after OK"
    app=
    [ "$status" -eq 1 ] || fail "$what: exit code $status, not 1"
done
echo "start-up failure under wine, inside the guard: the error box, exit code 1"
