#!/bin/bash
# Runs a command against a fresh headless weston (drawn in software, its
# screen 1024x768) with a runtime directory and session bus of its own, which
# all end with the command. weston runs with --debug, which lets
# weston-screenshooter take pictures of its screen. Exits with 77 (skipped)
# where weston is not installed.
# Usage: with-weston.sh COMMAND [ARGUMENT...]
set -euo pipefail
# Window titles are Russian: in the C locale the toolkit writes the X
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
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 --debug \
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
