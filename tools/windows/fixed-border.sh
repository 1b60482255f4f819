#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows program's window under wine and a window manager has a single
# fixed border: wine passes a sizing border and a maximise box on to X as
# allowed actions and size hints, so neither may be there; the window may
# be moved, minimised and closed; and a drag at its frame's lower right
# corner leaves its size as it was. The wine prefix is WINEPREFIX's.
# Usage: with-xvfb.sh fixed-border.sh PROGRAM.exe
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
trap 'kill "${app:-}" 2>/dev/null || true; end_processes ${manager:-}' EXIT
source "$(dirname "$0")/../test-harness/calc-window.sh"
require wine xdotool xprop xwininfo openbox
start_window_manager

wine "$program" &
app=$!
window=$(find_window 60) || fail "no window titled Тревалон"
until_true 20 is_framed "$window" || fail "the window manager did not frame the window"
until_true 20 has_settled "$window" || fail "the window keeps changing after it is framed"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for action in MOVE MINIMIZE CLOSE; do
    grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "not allowed: $action ($actions)"
done
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" && fail "allowed: $action ($actions)"
done
read -r x y width height < <(client_geometry "$window")
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: $width by $height" <<<"$hints" || fail "no minimum size of ${width}x$height: $hints"
grep -q "maximum size: $width by $height" <<<"$hints" || fail "no maximum size of ${width}x$height: $hints"

# Dragged outwards by the frame's lower right corner, as a user enlarges a
# window.
IFS=', ' read -r _ right _ bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$')
xdotool mousemove $((x + width + right - 2)) $((y + height + bottom - 2)) mousedown 1
xdotool mousemove_relative --sync 50 50
xdotool mousemove_relative --sync 50 50 mouseup 1
# A resize the window manager allowed would reach the window within this time.
grown() { [ "$(client_geometry "$window")" != "$x $y $width $height" ]; }
until_true 2 grown && fail "the corner drag changed the window from ${width}x$height at $x,$y to $(client_geometry "$window")"
echo "fixed border under wine: ${width}x$height, allowed:" \
    "$(grep -o '_NET_WM_ACTION_[A-Z_]*' <<<"$actions" | sed 's/_NET_WM_ACTION_//' | tr '\n' ' ')"
