#!/bin/bash
# SPDX-License-Identifier: MIT
# What a screen reader hears from the running program: the window, the
# report pane, the three buttons and the number fields, each by its Russian
# name, the totals after «Подсчитать» (the line the caret stands on, and what
# is said at once after Return on the button) and what is said after Return
# on «Очистить», read over AT-SPI as Orca would. A session bus and an
# accessibility bus of the test's own, ended with it.
# Usage: with-xvfb.sh screen_reader.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
skip() { echo "SKIP: $*"; exit 77; }
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"

# pyatspi comes with the system's Python, which may not be the first on PATH.
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || skip "no pyatspi for Python 3 (package python3-pyatspi)"
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && { launcher=$candidate; break; }
done
[ -n "$launcher" ] || skip "no AT-SPI bus launcher (package at-spi2-core)"
command -v dbus-daemon >/dev/null || skip "no dbus-daemon (package dbus-daemon)"
command -v gdbus >/dev/null || skip "no gdbus (package libglib2.0-bin)"
require xdotool openbox

work=$(mktemp -d)
cleanup() {
    end_processes ${app:-} ${a11y:-} ${bus:-} ${manager:-}
    rm -rf "$work"
}
trap cleanup EXIT

start_private_session "$work"
# A window manager makes the window active, so that the focus can be put on
# a button and Return goes to it.
start_window_manager

# Started here rather than by the bus on demand, so that it is ours to end;
# it starts the accessibility bus and ends it when it ends.
"$launcher" --launch-immediately >"$work/a11y.log" 2>&1 &
a11y=$!
a11y_bus_named() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true
}
until_true 10 a11y_bus_named || fail "the AT-SPI bus did not start: $(cat "$work/a11y.log")"
# Accessibility turned on as a desktop's setting does, through the bus's
# status: newer launchers refuse the options for it, and no longer let the
# screen reader flag be set from outside.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null \
    || fail "could not turn accessibility on on the AT-SPI bus"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app=$!
find_window >/dev/null || fail "no window titled Тревалон: $(cat "$work/program.log")"

timeout 60 "$python" -u "$(dirname "$0")/screen_reader.py" "$app" >"$work/heard.txt" 2>&1 \
    || fail "$(cat "$work/heard.txt")"
grep -E '^(toolkit:|the caret|said after)' "$work/heard.txt" || true
echo "screen reader: the window, the report pane, the buttons and the number fields are heard by name;" \
    "the totals and the clearing said at once"
