#!/bin/bash
# SPDX-License-Identifier: MIT
# The Debian systems are made from the archive the machine's apt sources
# name, whichever of the one-line and deb822 files it has: a fresh Debian 12
# has only sources.list, a newer one only sources.list.d/debian.sources.
# Usage: debian_mirror.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
source "$(dirname "$0")/../test-harness/harness.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# file:contents(\n as |) ... | the archive expected
cases=(
    "sources.list:deb http://deb.debian.org/debian bookworm main|deb http://security.debian.org/debian-security bookworm-security main|http://deb.debian.org/debian"
    "sources.list.d/debian.sources:Types: deb|URIs: http://mirror.example/debian/|Suites: trixie|http://mirror.example/debian"
    "sources.list.d/local.list:deb [arch=amd64 signed-by=/k.gpg] http://ftp.example.org/debian bookworm main|http://ftp.example.org/debian"
    "sources.list.d/other.list:deb http://ppa.example/ubuntu jammy main|"
    "|"
)
for case in "${cases[@]}"; do
    apt=$scratch/apt
    rm -rf "$apt"
    mkdir -p "$apt/sources.list.d"
    file=${case%%:*}
    expected=${case##*|}
    if [ -n "$file" ]; then
        contents=${case#*:}
        tr '|' '\n' <<<"${contents%|*}" >"$apt/$file"
    fi
    found=$("$1/tools/release/debian-system.sh" --mirror "$apt") || fail "${file:-no sources}: stopped"
    [ "$found" = "$expected" ] || fail "${file:-no sources}: found '$found', expected '$expected'"
done
echo "the archive found from one-line and deb822 sources alike"
