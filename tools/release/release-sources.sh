#!/bin/bash
# SPDX-License-Identifier: MIT
# The corresponding source a release carries beside its downloads, into OUT:
# the program's source archive (the committed tree, with the patches the web
# build lays onto Qt) and Debian's source package of Qt as apt-get source
# fetched it (the .dsc, the upstream tarball and Debian's changes and
# patches), which SOURCES.txt (notices.sh) names: that of QT_SOURCE's
# version alone, whatever other versions lie beside it.
# Usage: release-sources.sh OUT QT_SOURCE
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1 qt_source=$2
version=$(sed -n 's/^project(trevalon-calc VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
archive=$out/trevalon-calc-$version-source.tar.gz
mkdir -p "$out"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$root" archive --format=tar.gz --prefix="trevalon-calc-$version/" -o "$archive" HEAD
else # a tree unpacked from such an archive
    tar -C "$root" --exclude='./build*' --transform "s,^\.,trevalon-calc-$version," -czf "$archive" .
fi
debian_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$qt_source/debian/changelog")
dsc=qt6-base_${debian_version#*:}.dsc
rm -f "$out"/qt6-base_*
for file in "$dsc" $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* //p' "$qt_source/../$dsc"); do
    ln -f "$qt_source/../$file" "$out/" 2>/dev/null || cp "$qt_source/../$file" "$out/"
done
