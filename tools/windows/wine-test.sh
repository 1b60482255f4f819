#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a Windows test program under wine, as ctest's emulator. Its output
# goes to a file first, not to ctest's pipe: wine's own processes (its
# server, started by whichever test needs it first) inherit what the program
# writes to and hold it open until they end, and ctest waits for that, so
# that a test which has passed timed out under load. Should wine itself stay
# on after a GoogleTest program's summary is written, it gets GRACE seconds
# (10), is then ended, and the report's verdict is the exit code. A program
# that hangs before it reports is left to ctest's timeout.
# Usage: wine-test.sh PROGRAM.exe [ARGUMENT...]
set -uo pipefail
grace=${WINE_TEST_GRACE:-10}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wine "$@" >"$log" 2>&1 &
program=$!
# The summary's last line: " N FAILED TEST(S)" after failures, else the
# "[  PASSED  ]" line (GoogleTest writes the failures' list after it).
reported() { grep -q -e '^\[  PASSED  \]' -e '^ *[0-9]* FAILED TESTS\?$' "$log"; }
reported_at=
while kill -0 "$program" 2>/dev/null; do
    if [ -z "$reported_at" ] && reported; then
        reported_at=$SECONDS
    elif [ -n "$reported_at" ] && [ $((SECONDS - reported_at)) -ge "$grace" ]; then
        break
    fi
    sleep 0.2
done
if kill -0 "$program" 2>/dev/null; then
    kill "$program" 2>/dev/null
    timeout 5 tail --pid="$program" -f /dev/null || kill -KILL "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    cat "$log"
    echo "wine-test.sh: wine did not end within $grace s of the program's report, and was ended"
    if grep -q -e '^\[  FAILED  \]' "$log" || ! grep -q '^\[  PASSED  \]' "$log"; then
        exit 1
    fi
    exit 0
fi
wait "$program"
status=$?
cat "$log"
exit "$status"
