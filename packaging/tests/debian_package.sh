#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, checks its version, dependencies and contents,
# and has lintian check it.
# Usage: debian_package.sh BUILD_DIR APP_ID
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
build=$1
app=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/../../tools/test-harness/harness.sh"
source "$(dirname "$0")/appstream.sh"
require cpack dpkg-deb dpkg-shlibdeps file lintian

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/trevalon-calc_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = trevalon-calc ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.0.0 ] || fail "version $(dpkg-deb -f "$deb" Version)"

# Worked out from the shared libraries the program links, not written by hand.
# A library's package may carry an ABI suffix the archive gives it (t64 for
# 64-bit time_t, as libqt6core6t64), so a name is matched with any of them.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n' <<<"$depends" | awk '{ print $1 }')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qE "^${library//+/\\+}(t64|v5|c2|a)?\$" <<<"$names" || fail "Depends lacks $library: $depends"
done

# A font to the design's metrics, whichever of the packages that have one,
# and a proportional face for the generic sans-serif family.
for fonts in "fonts-liberation | fonts-liberation2 | fonts-croscore" fonts-dejavu-core; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//' | grep -qxF "$fonts" || fail "Depends lacks $fonts: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for file in ./usr/bin/trevalon-calc \
    "./usr/share/applications/$app.desktop" \
    "./usr/share/metainfo/$app.metainfo.xml" \
    ./usr/share/icons/hicolor/scalable/apps/trevalon-calc.svg \
    ./usr/share/icons/hicolor/256x256/apps/trevalon-calc.png \
    ./usr/share/man/man1/trevalon-calc.1.gz \
    ./usr/share/man/ru/man1/trevalon-calc.1.gz \
    ./usr/share/doc/trevalon-calc/copyright \
    ./usr/share/doc/trevalon-calc/changelog.gz; do
    grep -qxF "$file" <<<"$contents" || fail "package lacks $file"
done
! grep -Eq '\.(a|h)$|_tests$|_bench$' <<<"$contents" || fail "package carries build leftovers"

# Any error or warning fails; the informational tags are shown. lintian's
# AppStream check (where its version has one) fails on the accepted issues
# too: the packaged metadata is validated here instead, with the same
# exceptions as the installed files.
unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
validate_metainfo "$unpacked/usr/share/metainfo/$app.metainfo.xml" >/dev/null
suppressed=()
lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1 \
    && suppressed=(--suppress-tags appstream-metadata-validation-failed)
lintian --fail-on error,warning --info "${suppressed[@]}" "$deb" || fail "lintian"
echo "package $(basename "$deb"): Depends: $depends"
