#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a command against a fresh Xvfb server on a free display, which ends
# with the command. Usage: with-xvfb.sh COMMAND [ARGUMENT...]
# XVFB_SCREEN gives the screen's size, WIDTHxHEIGHT (1024x768).
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
# Window titles are Russian: in the C locale Qt writes the X
# title in Latin-1, which no search for «Тревалон» matches.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/harness.sh"
require Xvfb
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
if ! [ -s "$work/display" ]; then
    echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM
"$@"
