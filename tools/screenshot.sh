#!/bin/bash
# Makes the README's picture of the window with a report in it.
# Usage: with-xvfb.sh screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
program=$1
output=$2
"$program" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
source "$(dirname "$0")/calc-window.sh"
window=$(find_window)
press "$window" "$FIREPLACE"
press "$window" "$HEALTH"
press "$window" "$HEALTH_FIELD"
xdotool type --delay 50 10
press "$window" "$SHOP"
press "$window" "$CALCULATE"
xdotool mousemove 0 0
sleep 0.5
import -window "$window" "$output"
echo "wrote $output"
