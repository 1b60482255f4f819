#!/bin/bash
# SPDX-License-Identifier: MIT
# What Qt warns of while it starts is said, once, as soon as it has
# started: here two settings of the environment it cannot use, one read as
# Qt's graphical side starts and one as its widgets' side does.
# Usage: with-xvfb.sh startup_messages.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require xdotool
work=$(mktemp -d)
cleanup() {
    end_processes "${app:-}"
    rm -rf "$work"
}
trap cleanup EXIT

warnings=("Unknown scale factor rounding policy: bogus" "QApplication: invalid style override 'nosuchstyle'")
QT_SCALE_FACTOR_ROUNDING_POLICY=bogus QT_STYLE_OVERRIDE=nosuchstyle "$program" >/dev/null 2>"$work/stderr" &
app=$!
find_window >/dev/null || fail "no window titled Тревалон; the program said: $(cat "$work/stderr")"

# Said while the window is up, not only when the program ends.
said() { grep -qF "$1" "$work/stderr"; }
for warning in "${warnings[@]}"; do
    until_true 5 said "$warning" || fail "not said: $warning; the program said: $(cat "$work/stderr")"
done
end_processes "$app"
app=
for warning in "${warnings[@]}"; do
    [ "$(grep -cF "$warning" "$work/stderr")" -eq 1 ] || fail "said more than once: $warning"
done
echo "start-up messages: both warnings said once the window was up"
