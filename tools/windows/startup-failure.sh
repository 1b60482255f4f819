#!/bin/bash
# The Windows program when no window can be opened (the toolkit's platform
# named as one that does not exist): with no console to print to, the
# toolkit shows its own box before it gives up, then the program's box says
# in Russian that the window could not be opened and what the toolkit said,
# and the program ends with 1 once both are closed, instead of failing
# unseen. The wine
# prefix is WINEPREFIX's, copied so that the setting stays with this test.
# Usage: with-xvfb.sh startup-failure.sh PROGRAM.exe
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../calc-window.sh"
require wine xdotool xwininfo openbox
prefix=${WINEPREFIX:?}-startup-failure
rm -rf "$prefix"
cp -a "$WINEPREFIX" "$prefix"
export WINEPREFIX=$prefix
trap 'kill "${app:-}" 2>/dev/null || true; wineserver -k 2>/dev/null || true; end_processes ${manager:-}; rm -rf "$prefix"' EXIT
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d nonesuch /f >/dev/null 2>&1
wineserver --wait
start_window_manager
box_closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

wine "$program" </dev/null >/dev/null 2>&1 &
app=$!
for which in toolkit\'s program\'s; do
    box=$(find_window 60 trevalon-calc) || fail "no message box titled trevalon-calc: the $which"
    xdotool windowactivate --sync "$box" key Return
    # Closed once it is no longer shown, or no longer there at all.
    until_true 20 box_closed "$box" || fail "the $which box stayed open"
done
wait_for_end "$app" 20 || fail "program still running once the boxes were closed"
app=
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
echo "start-up failure under wine: the toolkit's box, then the program's, exit code 1"
