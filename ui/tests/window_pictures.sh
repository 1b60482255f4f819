#!/bin/bash
# SPDX-License-Identifier: MIT
# The window's pictures at every scale from 1 to 2 in steps of 0.25, and at
# 1.5 by the font resolution, in a light and a dark scheme, measured: frame lines whole, borders of boxes,
# buttons and fields at least 3:1, texts at least 4.5:1.
# Usage: with-xvfb.sh window_pictures.sh PROGRAM CHECKER QT_PLUGIN_DIR
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
source "$(dirname "$0")/../../tools/test-harness/harness.sh"
if ! [ -e "$3/platformthemes/libqgtk3.so" ]; then
    echo "SKIP: no GTK platform theme (qt6-gtk-platformtheme) in $3" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/../../tools/test-harness/window-pictures.sh" "$1" "$work" "$2"
