#!/bin/bash
# SPDX-License-Identifier: MIT
# Makes a picture of weston's whole screen with the window and a report in
# it, the window's controls used over the accessibility bus.
# Usage: with-weston.sh screenshot-wayland.sh PROGRAM OUTPUT.png
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
output=$(realpath "$2")
work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/calc-accessible.sh"
a11y_start
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app=$!
a11y_press "check box" "Камин"
a11y_press "check box" "регенерация здоровья на"
a11y_type "регенерация здоровья на" 10
a11y_press "radio button" "магазин"
a11y_press "push button" "Подсчитать"
sleep 0.5
# It writes its picture into the current directory, named by the time.
(cd "$work" && timeout 10 weston-screenshooter)
mv "$work"/wayland-screenshot-*.png "$output"
echo "wrote $output"
