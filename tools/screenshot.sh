#!/bin/bash
# Makes the README's picture of the window with a report in it.
# Usage: with-xvfb.sh screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
program=$1
output=$2
"$program" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Тревалон$' | head -n 1)
# Places within the window: Panel1 at 2,15 holds the options, Panel2 at
# 2,289 the buttons.
press() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
press $((2 + 64 + 8)) $((15 + 152 + 8))   # "Камин"
press $((2 + 16 + 8)) $((15 + 176 + 8))   # "регенерация здоровья на"
press $((2 + 192 + 16)) $((15 + 174 + 10)) # its number field
xdotool type --delay 50 10
press $((2 + 288 + 8 + 8)) $((15 + 56 + 40 + 8)) # "магазин"
press $((2 + 216 + 37)) $((289 + 8 + 12)) # "Подсчитать"
xdotool mousemove 0 0
sleep 0.5
import -window "$window" "$output"
echo "wrote $output"
