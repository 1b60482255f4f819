#!/bin/bash
# SPDX-License-Identifier: MIT
# Makes a wine prefix for running the Windows build: set up once, with wine's
# own fonts and a metric-compatible sans in its Fonts folder (Debian's wine
# does not load them from where it installs them), Qt's platform
# named in the user's environment (wine hands no QT_* variable of Unix to a
# Windows process), and a screen of DPI dots per inch (96).
# Usage: wine-prefix.sh PREFIX [DPI]
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
prefix=$1
dpi=${2:-96}
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if ! [ -f "$prefix/.ready-$dpi" ]; then
    rm -rf "$prefix"
    mkdir -p "$prefix"
    wine wineboot --init >/dev/null 2>&1
    wineserver --wait
    fonts=$prefix/drive_c/windows/Fonts
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/* "$fonts/"
    cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$fonts/" 2>/dev/null || true
    # The offscreen platform is not built: the tests' default would stop at a
    # message box saying there is no platform.
    wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d windows /f >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver --wait
    touch "$prefix/.ready-$dpi"
fi
