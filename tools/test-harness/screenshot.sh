#!/bin/bash
# SPDX-License-Identifier: MIT
# Makes a picture of the window with a report in it: the window alone, as
# the README shows it, or with SCALE the whole screen under a window manager
# (openbox), the program scaled by that factor.
# Usage: with-xvfb.sh screenshot.sh PROGRAM OUTPUT.png [SCALE]
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
output=$2
trap 'kill "${app:-}" "${manager:-}" 2>/dev/null || true' EXIT
source "$(dirname "$0")/calc-window.sh"
if [ -n "${3:-}" ]; then
    export QT_SCALE_FACTOR=$3 WINDOW_SCALE=$3
    start_window_manager
fi
"$program" &
app=$!
window=$(find_window)
calculate_sample "$window"
xdotool mousemove 0 0
sleep 0.5
if [ -n "${3:-}" ]; then
    import -window root "$output"
else
    import -window "$window" "$output"
fi
echo "wrote $output"
