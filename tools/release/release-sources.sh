#!/bin/bash
# SPDX-License-Identifier: MIT
# The corresponding source a release carries beside its downloads, into OUT:
# the program's source archive (the committed tree) and Debian's source
# package of Qt as apt-get source fetched it (the .dsc, the upstream tarball
# and Debian's changes and patches), which SOURCES.txt (notices.sh) names.
# Usage: release-sources.sh OUT QT_SOURCE
set -euo pipefail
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
for file in "$(dirname "$qt_source")"/qt6-base_*; do
    ln -f "$file" "$out/" 2>/dev/null || cp "$file" "$out/"
done
