#!/bin/bash
# SPDX-License-Identifier: MIT
# The window with only the fonts that installing the package brings, as on
# a minimal system: a font configuration that leaves only the font files of
# the font packages apt installs for the package's dependencies (the first
# of each set of alternatives), under the system's own rules, in which the
# window's tests of its fonts run: the captions whole in the design's
# metrics, the status line in a proportional face.
# Usage: package_fonts.sh CALC_TESTS DEPENDS
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
calc_tests=$1
depends=$2
source "$(dirname "$0")/../../tools/test-harness/harness.sh"
require dpkg-query
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

packages=()
IFS=',' read -r -a clauses <<<"$depends"
for clause in "${clauses[@]}"; do
    first=$(awk -F'|' '{ print $1 }' <<<"$clause" | awk '{ print $1 }')
    [[ $first == fonts-* ]] && packages+=("$first")
done
[ ${#packages[@]} -gt 0 ] || fail "no font package among the dependencies: $depends"

config=$work/fonts.conf
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    echo ' <include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
    echo ' <selectfont>'
    echo '  <rejectfont><pattern/></rejectfont>'
    echo '  <acceptfont>'
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || { echo "SKIP: not installed: $package" >&2; exit 77; }
        dpkg-query -L "$package" | grep -E '\.(ttf|otf|ttc|pfb)$' | while read -r file; do
            echo "   <pattern><patelt name=\"file\"><string>$file</string></patelt></pattern>"
        done
    done
    echo '  </acceptfont>'
    echo ' </selectfont>'
    echo '</fontconfig>'
} >"$config"
grep -q '<string>' "$config" || fail "no font files in ${packages[*]}"

status=0
FONTCONFIG_FILE=$config CAPTIONS_FONT='' "$calc_tests" --gtest_filter='Captions.*:StatusLine.*' >"$work/out" 2>&1 \
    || status=$?
# The captions' test skips where no face of the design's metrics is left.
if [ "$status" -ne 0 ] || grep -q '^\[  SKIPPED \]' "$work/out"; then
    cat "$work/out" >&2
    fail "with the fonts of ${packages[*]} alone"
fi
echo "with the fonts of ${packages[*]} alone: captions whole, the status line proportional"
