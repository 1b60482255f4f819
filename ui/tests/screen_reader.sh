#!/bin/bash
# SPDX-License-Identifier: MIT
# What a screen reader hears from the running program: the window, the
# report pane, the three buttons and the number fields, each by its Russian
# name, the focus at start, the totals after «Подсчитать» (the line the caret
# stands on, in view, and what is said at once after Return on the button)
# and what is said after Return on «Очистить», read over AT-SPI as Orca
# would. A session bus and an accessibility bus of the test's own, ended with
# it. Under X with a window manager (openbox), which makes the window active
# so that Return goes to the focused button, at SCALE (QT_SCALE_FACTOR) where
# given; under with-weston.sh on its screen, without the keys, skipped (77)
# where Qt's Wayland plug-in is not in QT_PLUGIN_DIRECTORY.
# Usage: with-xvfb.sh screen_reader.sh PROGRAM [SCALE]
#        with-weston.sh screen_reader.sh PROGRAM QT_PLUGIN_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
skip() { echo "SKIP: $*"; exit 77; }
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
scale=
wayland=
if [ "${QT_QPA_PLATFORM:-}" = wayland ]; then
    wayland=1
    plugins=$2
    source "$(dirname "$0")/../../tools/test-harness/qt-plugins.sh"
else
    scale=${2:-}
    require xdotool openbox
fi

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

work=$(mktemp -d)
cleanup() {
    end_processes "${app:-}" "${a11y:-}" "${manager:-}" "${bus:-}"
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$wayland" ]; then
    # Started on a platform that does not exist, the program ends at once,
    # and its log lists every platform plug-in Qt looked at, with its keys.
    QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=none "$program" >"$work/platforms.log" 2>&1 || true
    qt_plugin_with_key "$work/platforms.log" wayland "$plugins"/platforms/*.so >/dev/null \
        || skip "no Qt Wayland platform plug-in (key \"wayland\") in $plugins/platforms"
fi
# The compositor's socket, found by its full path once the session has a
# runtime folder of its own.
[ -z "$wayland" ] || [ "${WAYLAND_DISPLAY:0:1}" = / ] || export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY
start_private_session "$work"
if [ -z "$wayland" ]; then
    start_window_manager
    [ -z "$scale" ] || export QT_SCALE_FACTOR=$scale
fi

start_accessibility_bus "$launcher" "$work"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app=$!
# Under Wayland the window is looked for on the accessibility bus alone.
[ -n "$wayland" ] || find_window >/dev/null || fail "no window titled Тревалон: $(cat "$work/program.log")"

timeout 60 "$python" -u "$(dirname "$0")/screen_reader.py" "$app" >"$work/heard.txt" 2>&1 \
    || fail "$(cat "$work/heard.txt")"
grep -E '^(toolkit:|focused|the focus|the caret|said after|Return)' "$work/heard.txt" || true
keys="the totals and the clearing said at once"
[ -z "$wayland" ] || keys="no keys pressed under Wayland"
echo "screen reader: the window, the report pane, the buttons and the number fields are heard by name;" \
    "the focus at start, the totals in view; $keys"
