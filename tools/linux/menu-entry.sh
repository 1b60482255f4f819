#!/bin/bash
# SPDX-License-Identifier: MIT
# The program started as a menu starts it: from its desktop entry, by
# GLib's launcher (as GNOME's and other desktops' menus are), with
# ~/.local/bin not on PATH; its window appears, and «Выход» closes it.
# Usage: with-xvfb.sh menu-entry.sh DESKTOP_ENTRY
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
entry=$1
source "$(dirname "$0")/../test-harness/calc-window.sh"
require gio xdotool xwininfo
case :$PATH: in *:"$HOME/.local/bin":*) fail "$HOME/.local/bin is on PATH: $PATH" ;; esac
! command -v trevalon-calc >/dev/null || fail "trevalon-calc is on PATH: $(command -v trevalon-calc)"
gio launch "$entry" || fail "gio launch $entry failed"
window=$(find_window) || fail "no window titled Тревалон from $entry"
press "$window" "$EXIT"
gone() { ! xwininfo -id "$window" >/dev/null 2>&1; }
until_true 10 gone || fail "the window stays after Выход"
echo "started from the desktop entry without ~/.local/bin on PATH, closed by Выход"
