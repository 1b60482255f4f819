#!/bin/bash
# The window's tests of maximised and full-screen requests, run under a
# Wayland compositor, where a request taken wrongly is a protocol error that
# ends the process. Skipped (77) where the toolkit's Wayland plug-in is not
# installed.
# Usage: with-weston.sh wayland_states.sh TEST_PROGRAM QT_PLUGIN_DIRECTORY
set -euo pipefail
tests=$1
plugins=$2
# The plug-in is libqwayland-generic.so in older versions of the toolkit,
# libqwayland.so in newer ones.
compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null \
    || { echo "SKIP: no Qt Wayland plug-in in $plugins/platforms" >&2; exit 77; }
exec "$tests" --gtest_filter='Enlarged/WindowStates.*'
