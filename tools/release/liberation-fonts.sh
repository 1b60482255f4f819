#!/bin/bash
# SPDX-License-Identifier: MIT
# Where the faces the Windows program and the Linux download carry are cut
# from: Liberation Sans 2, which is under the SIL Open Font License (1.x,
# Debian 12's fonts-liberation, is under the GPL with an exception of its
# own). The system's where its fonts-liberation is 2 or newer, else Debian's
# fonts-liberation2 unpacked into CACHE rather than installed, which would
# change the faces every other program here draws with.
# Usage: liberation-fonts.sh CACHE; prints the fonts' folder, then their
# licence (the package's copyright file), one a line.
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
cache=$1
fonts=/usr/share/fonts/truetype/liberation
licence=/usr/share/doc/fonts-liberation/copyright
if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' fonts-liberation 2>/dev/null || echo 0)" lt 1:2; then
    liberation2=$cache/fonts-liberation2
    if ! [ -f "$liberation2/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf" ]; then
        rm -rf "$liberation2" "$liberation2.deb" "$liberation2.new"
        mkdir -p "$liberation2.deb"
        (cd "$liberation2.deb" && apt-get download fonts-liberation2 >&2)
        dpkg-deb -x "$liberation2.deb"/fonts-liberation2_*.deb "$liberation2.new"
        mv "$liberation2.new" "$liberation2"
        rm -rf "$liberation2.deb"
    fi
    fonts=$liberation2/usr/share/fonts/truetype/liberation2
    licence=$liberation2/usr/share/doc/fonts-liberation2/copyright
fi
printf '%s\n' "$fonts" "$licence"
