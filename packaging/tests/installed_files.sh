#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the built project into a scratch prefix and validates what a
# desktop picks up from it. Usage: installed_files.sh BUILD_DIR APP_ID
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
build=$1
app=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/../../tools/test-harness/harness.sh"
source "$(dirname "$0")/appstream.sh"
require file desktop-file-validate appstreamcli

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/trevalon-calc \
    "share/applications/$app.desktop" \
    "share/metainfo/$app.metainfo.xml" \
    share/icons/hicolor/scalable/apps/trevalon-calc.svg \
    share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/trevalon-calc.png \
    share/man/man1/trevalon-calc.1.gz share/man/ru/man1/trevalon-calc.1.gz \
    share/doc/trevalon-calc/copyright share/doc/trevalon-calc/changelog.gz; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/trevalon-calc" ] || fail "program is not executable"
file "$prefix/share/icons/hicolor/48x48/apps/trevalon-calc.png" | grep -q '48 x 48' || fail "48x48 icon is not 48x48"

desktop-file-validate "$prefix/share/applications/$app.desktop"
grep -q '^Name\[ru\]=Тревалон$' "$prefix/share/applications/$app.desktop" || fail "no Russian name"
grep -q '^Comment\[ru\]=' "$prefix/share/applications/$app.desktop" || fail "no Russian comment"
validate_metainfo "$prefix/share/metainfo/$app.metainfo.xml"
echo "installed files validate"
