#!/bin/bash
# The Windows program when no window can be opened (the toolkit's platform
# named as one that does not exist): with no console to print to, the
# toolkit says so in a message box, and the program ends with 1 once that is
# closed, instead of failing unseen. The wine
# prefix is WINEPREFIX's, copied so that the setting stays with this test.
# Usage: with-xvfb.sh startup-failure.sh PROGRAM.exe
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../calc-window.sh"
require wine xdotool openbox
prefix=${WINEPREFIX:?}-startup-failure
rm -rf "$prefix"
cp -a "$WINEPREFIX" "$prefix"
export WINEPREFIX=$prefix
trap 'kill "${app:-}" 2>/dev/null || true; wineserver -k 2>/dev/null || true; end_processes ${manager:-}; rm -rf "$prefix"' EXIT
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d nonesuch /f >/dev/null 2>&1
wineserver --wait
start_window_manager

wine "$program" </dev/null >/dev/null 2>&1 &
app=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^trevalon-calc$' | head -n 1) \
    || fail "no message box titled trevalon-calc"
xdotool windowactivate --sync "$box" key Return
timeout 20 tail --pid="$app" -f /dev/null || fail "program still running once the box was closed"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
echo "start-up failure under wine: message box shown, exit code 1"
