#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a command against a fresh headless weston (drawn in software, its
# screen WESTON_SCREEN device pixels, 1024x768 unless set, at the whole
# scale WESTON_SCALE, 1 unless set) with a runtime directory and session bus of its own, which
# all end with the command. weston runs with --debug, which lets
# weston-screenshooter take pictures of its screen. Exits with 77 (skipped)
# where weston is not installed.
# Usage: [WESTON_SCREEN=WxH] [WESTON_SCALE=N] with-weston.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
# Window titles are Russian: in the C locale Qt writes the X
# title in Latin-1, which no search for «Тревалон» matches.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/harness.sh"
require weston
command -v dbus-run-session >/dev/null || { echo "dbus-run-session is not installed" >&2; exit 1; }
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 0700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'kill "${compositor:-}" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT

export WAYLAND_DISPLAY=wayland-test
# weston takes the output's size in its scaled pixels.
screen=${WESTON_SCREEN:-1024x768}
scale=${WESTON_SCALE:-1}
weston --backend=headless-backend.so --use-pixman --width=$((${screen%x*} / scale)) \
    --height=$((${screen#*x} / scale)) --scale="$scale" --idle-time=0 --debug \
    --socket="$WAYLAND_DISPLAY" >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
if ! [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
    echo "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")" >&2
    exit 1
fi
# Nothing reaches an X server by mistake.
unset DISPLAY
export QT_QPA_PLATFORM=wayland
dbus-run-session -- "$@"
