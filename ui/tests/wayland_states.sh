#!/bin/bash
# SPDX-License-Identifier: MIT
# The window's tests run under a Wayland compositor: by default those of
# maximised and full-screen requests, where a request taken wrongly is a
# protocol error that ends the process; or those FILTER names. Skipped (77)
# where Qt's Wayland plug-in is not installed.
# Usage: with-weston.sh wayland_states.sh TEST_PROGRAM QT_PLUGIN_DIRECTORY [FILTER]
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
tests=$1
plugins=$2
# The plug-in is libqwayland-generic.so in older versions of Qt,
# libqwayland.so in newer ones.
compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null \
    || { echo "SKIP: no Qt Wayland plug-in in $plugins/platforms" >&2; exit 77; }
exec "$tests" --gtest_filter="${3:-Enlarged/WindowStates.*}"
