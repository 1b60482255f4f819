#!/bin/bash
# SPDX-License-Identifier: MIT
# A picture of the Windows program under wine, under a window manager: the
# window with a report in it and the report pane's context menu open. On a
# prefix of 192 dpi (wine-prefix.sh PREFIX 192) give SCALE 2, so that the
# clicks land where the controls are. The wine prefix is WINEPREFIX's.
# Usage: with-xvfb.sh screenshot.sh PROGRAM.exe OUTPUT.png [SCALE]
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
output=$2
export WINDOW_SCALE=${3:-1}
trap 'kill "${app:-}" 2>/dev/null || true; end_processes ${manager:-}' EXIT
source "$(dirname "$0")/../test-harness/calc-window.sh"
require wine xdotool import openbox
start_window_manager
wine "$program" &
app=$!
window=$(find_window 60)
calculate_sample "$window"
# The report pane's context menu: Qt's own texts, in Russian.
read -r x y <<<"$REPORT_PANE"
xdotool mousemove --window "$window" $((x * WINDOW_SCALE)) $((y * WINDOW_SCALE)) click 3
sleep 1
import -window root "$output"
xdotool key Escape
echo "wrote $output"
