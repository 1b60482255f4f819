#!/bin/bash
# SPDX-License-Identifier: MIT
# Unpacks Debian's source of qt6-base, the version of the installed
# qt6-base-dev (the host tools a cross build of Qt runs), into DEST, and
# prints the folder it made. apt is pointed at a sources list and package
# lists of its own under the cache, so the system's apt settings are neither
# needed nor changed. The source comes from the archive the system's own
# sources name. Usage: fetch-qt-source.sh DEST
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
dest=$1
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream#*:}
mkdir -p "$dest"
# One unpacking at a time; a second run waits and then finds it.
exec 9>"$dest/.lock"
flock 9
found=$(find "$dest" -maxdepth 1 -type d -name "qt6-base-${upstream}*" 2>/dev/null | head -n 1)
if [ -n "$found" ] && [ -f "$found/CMakeLists.txt" ]; then
    echo "$found"
    exit 0
fi

apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources"
# The archives and suites the system's sources name, each as deb-src.
sed -n 's/^deb /deb-src /p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list >"$apt_dir/sources/system.list" \
    2>/dev/null || true
for file in /etc/apt/sources.list.d/*.sources; do
    [ ! -r "$file" ] || sed 's/^Types:.*\<deb\>.*/Types: deb-src/' "$file" >"$apt_dir/sources/${file##*/}"
done
grep -qs '^deb-src \|^Types: deb-src' "$apt_dir"/sources/* || { echo "no Debian archive in the system's apt sources" >&2; exit 1; }

apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update >&2
(cd "$dest" && apt-get "${apt_options[@]}" source "qt6-base=$version" >&2)
found=$(find "$dest" -maxdepth 1 -type d -name "qt6-base-${upstream}*" | head -n 1)
[ -n "$found" ] || { echo "apt-get source left no qt6-base folder in $dest" >&2; exit 1; }
echo "$found"
