#!/bin/bash
# SPDX-License-Identifier: MIT
# What Orca says while the keyboard alone works the window: from the report
# pane Shift+Tab twice to «Подсчитать», Return, Shift+Tab to «Очистить»,
# Return, Tab. Prints what it said from the focus on «Подсчитать» on, one
# line each, and fails unless the totals are said after the first Return
# and the report's clearing after the second, the focus staying on the
# button each time. Orca runs without sound: its debug log has every line it
# would say ("SPEECH OUTPUT:"), written as it goes through a terminal.
# Usage: with-xvfb.sh orca_transcript.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
require orca xdotool openbox dbus-daemon gdbus script
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && { launcher=$candidate; break; }
done
[ -n "$launcher" ] || { echo "SKIP: no AT-SPI bus launcher (package at-spi2-core)"; exit 77; }

work=$(mktemp -d)
cleanup() {
    # Orca is killed: it takes more than ten seconds to end when asked, and
    # what it said is in its log already. Killing its namespace's first
    # process ends every process in it; without one, Orca ends with the
    # terminal it writes to.
    if [ -n "${orca:-}" ]; then
        kill -KILL "$orca" 2>/dev/null || true
        { wait "$orca" || true; } 2>/dev/null
    fi
    end_processes ${app:-} ${a11y:-} ${bus:-} ${manager:-}
    rm -rf "$work"
}
trap cleanup EXIT

start_window_manager
start_private_session "$work"
start_accessibility_bus "$launcher" "$work"

# Orca starts only where no other Orca of the user runs, which it asks of
# every process it sees: in a process namespace of its own it sees none but
# itself, so that the user's own screen reader may go on. Its log is written
# to a terminal, which Python writes a line at a time, not a block.
# Speech Dispatcher is not started (its start command fails at once), which
# leaves Orca without sound but saying all it would.
orca_command=(env SPEECHD_CMD=/bin/false orca -u "$work/orca-settings" --debug-file /dev/stdout)
isolate=()
if unshare --user --map-current-user --pid --fork --mount-proc true 2>/dev/null; then
    isolate=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
fi
"${isolate[@]}" script -qfec "$(printf '%q ' "${orca_command[@]}")" "$work/orca.log" >/dev/null 2>&1 </dev/null &
orca=$!

# What Orca has said so far, one utterance a line.
said() {
    [ -f "$work/orca.log" ] || return 0
    tr -d '\r' <"$work/orca.log" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*}$/\1/p"
}
# said_after COUNT TEXT: whether a line after the first COUNT said holds TEXT.
said_after() {
    said | tail -n "+$(($1 + 1))" | grep -qF -- "$2"
}
# heard TEXT: waits until Orca has said TEXT since the last key; fails naming
# what it said instead.
heard() {
    until_true 20 said_after "$mark" "$1" \
        || fail "Orca did not say «$1»; it said since: $(said | tail -n "+$((mark + 1))")"
}
key() {
    mark=$(said | wc -l)
    xdotool key --clearmodifiers "$@"
}

orca_spoke() { [ -n "$(said)" ]; }
until_true 30 orca_spoke \
    || fail "Orca said nothing: $(tr -d '\r' <"$work/orca.log" 2>/dev/null | grep -v ' - ' | tail -n 5)"
mark=0
# Qt's accessibility turned on by the desktop's setting, as in a user's session.
"$program" >"$work/program.log" 2>&1 &
app=$!
window=$(find_window 30) || fail "no window titled Тревалон: $(cat "$work/program.log")"
heard "Тревалон"

# Each control is told by its name, whatever Orca's word for its role.
press "$window" "$REPORT_PANE"
key shift+Tab
heard "Выход"
key shift+Tab
heard "Подсчитать"
from=$mark
key Return
heard "$(expected_report StartUp | tail -n 1)"
# The focus still on «Подсчитать»: the button before it is «Очистить».
key shift+Tab
heard "Очистить"
key Return
heard "$(sed -n 's/^ *ClearedAnnouncement = //p' "$PROJECT_DIR/ui/tests/widget_tree.txt")"
key Tab
heard "Подсчитать"
said | tail -n "+$((from + 1))"
