#!/bin/bash
# SPDX-License-Identifier: MIT
# What a Windows screen reader finds in the Windows program: run under wine
# in Xvfb, the window is read by a UI Automation client (uia-tree.c, built
# here with MinGW-w64) and checked against the form description
# (uia_check.py). Needs a wine whose UI Automation reaches a window's
# children: Debian 13's wine 10 does, Debian 12's wine 8 does not (its first
# step to a child never returns), so build.sh runs this in a Debian 13
# system, where it installs what it needs.
# Usage: uia-test.sh PROGRAM.exe
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$1
packages="wine wine64 gcc-mingw-w64-x86-64 xvfb openbox python3"
missing=$(for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
done)
if [ -n "$missing" ]; then
    apt-get update -q >/dev/null
    # shellcheck disable=SC2086 # one package a word
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing >/dev/null
fi
work=$(mktemp -d)
trap 'WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
x86_64-w64-mingw32-gcc -municode -O1 -Wall -o "$work/uia-tree.exe" "$here/uia-tree.c" -lole32 -loleaut32 -luuid
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix made before the display: its wine server must end first, or the
# program's windows go to a desktop that has none.
wineboot -i >/dev/null 2>&1
wineserver -w
echo "wine: $(wine --version)"

# The window's title and the caption of «Подсчитать» (BitBtn2), which the
# client invokes, as the form has them.
form_text() { # XPATH
    python3 -c 'import sys, xml.etree.ElementTree as ET
print(ET.parse(sys.argv[1]).getroot().find(sys.argv[2]).text)' "$root/ui/calc.ui" "$1"
}
title=$(form_text 'widget/property[@name="windowTitle"]/string')
calculate=$(form_text './/widget[@name="BitBtn2"]/property[@name="text"]/string')
# shellcheck disable=SC2016 # expanded by the inner shell
"$root/tools/test-harness/with-xvfb.sh" /bin/bash -c '
    openbox >/dev/null 2>&1 &
    wine "$1" >"$3/program.log" 2>&1 &
    # The client waits for the window itself; a read that never returns
    # is ended, and the last call it named is the one that stopped.
    status=0
    timeout 120 wine "$3/uia-tree.exe" "$2" "$4" >"$3/tree.txt" 2>"$3/calls.txt" || status=$?
    [ "$status" -eq 0 ] || { echo "the client stopped ($status) at: $(tail -n 1 "$3/calls.txt")" >&2; exit 1; }' \
    uia "$program" "$title" "$work" "$calculate"
cat "$work/tree.txt"
python3 "$here/uia_check.py" "$root/ui/calc.ui" "$work/tree.txt"
