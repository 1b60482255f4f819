#!/bin/bash
# SPDX-License-Identifier: MIT
# The built program under a Wayland compositor: its window names the
# installed desktop entry as its app id, cannot be resized, is 550 pixels
# high with the title bar Qt draws, and "Выход" ends the program
# with 0. The compositor has no input, so the button is pressed over the
# accessibility bus. Skipped (77) where Qt's Wayland plug-in is not
# installed.
# Usage: with-weston.sh wayland_window.sh PROGRAM APP_ID QT_PLUGIN_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
app_id=$2
plugins=$3
source "$(dirname "$0")/../../tools/test-harness/qt-plugins.sh"
work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# Started on a platform that does not exist, the program ends at once, and
# its log lists every platform plug-in Qt looked at, with its keys.
QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=none "$program" >"$work/platforms.log" 2>&1 || true
qt_plugin_with_key "$work/platforms.log" wayland "$plugins"/platforms/*.so >/dev/null \
    || { echo "SKIP: no Qt Wayland platform plug-in (key \"wayland\") in $plugins/platforms" >&2; exit 77; }
source "$(dirname "$0")/../../tools/test-harness/calc-accessible.sh"

a11y_start || fail "no accessibility bus"
log=$work/wayland.log
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
app=$!
a11y_find "push button" "Выход" >/dev/null || fail "no window with the button Выход"

# The numbers of the last request of this name the program sent.
last_request() { grep -o "\.$1([^)]*)" "$log" | tail -n 1 | grep -o '[0-9]\+' | paste -sd ' ' || true; }
# The window takes its final height once it knows its title bar's.
for _ in $(seq 50); do
    read -r _ _ outer_width outer_height <<<"$(last_request set_window_geometry)"
    [ "${outer_height:-}" = 550 ] && break
    sleep 0.1
done
# libwayland names the object "xdg_toplevel@16" up to 1.22, "xdg_toplevel#16" since.
grep -Eq "xdg_toplevel[@#][0-9]+\.set_app_id\(\"$app_id\"\)" "$log" \
    || fail "app id: $(grep -o 'set_app_id([^)]*)' "$log" || echo none)"
read -r min_width min_height <<<"$(last_request set_min_size)"
read -r max_width max_height <<<"$(last_request set_max_size)"
[ "$min_width $min_height" = "$max_width $max_height" ] \
    || fail "resizable: from ${min_width}x$min_height to ${max_width}x$max_height"
# The protocol sizes the window by its geometry, title bar included, as Qt
# 6.8 sends it; Qt 6.4 sends the client area's size, 520 wide.
[ "$max_width $max_height" = "${outer_width:-} ${outer_height:-}" ] || [ "$max_width" -eq 520 ] \
    || fail "fixed at ${max_width}x$max_height: neither the window's ${outer_width:-?}x${outer_height:-?} nor 520 wide"
[ "${outer_width:-0}" -ge 520 ] || fail "window ${outer_width:-?} wide, narrower than its 520-pixel client area"
[ "${outer_height:-}" = 550 ] \
    || fail "outer height ${outer_height:-unknown}, client $max_height high"
echo "wayland window: app id $app_id; fixed at ${max_width}x$max_height;" \
    "with the title bar ${outer_width}x$outer_height"

a11y_press "push button" "Выход" || fail "could not press Выход"
timeout 10 tail --pid="$app" -f /dev/null || fail "program still running after Выход"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit code $status: $(grep -v '^\[' "$log" | tail -n 5)"
echo "wayland window: closed with Выход, exit code 0"
