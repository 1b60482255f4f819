#!/bin/bash
# SPDX-License-Identifier: MIT
# Writes SITE/service-worker.js from TEMPLATE: every file of the site (its
# compressed copies aside) with its SHA-256, and the version they make.
# Usage: service-worker.sh SITE TEMPLATE
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
site=$1 template=$2
files=$(cd "$site" && find . -type f ! -name '*.br' ! -name '*.gz' ! -name service-worker.js | sed 's|^\./||' \
    | LC_ALL=C sort | while read -r name; do
        printf '"%s": "%s", ' "$name" "$(sha256sum "$name" | cut -c1-64)"
    done)
files="{ ${files%, } }"
version=$(printf '%s' "$files" | sha256sum | cut -c1-16)
sed -e "s|@SITE_FILES@|$files|" -e "s|@SITE_VERSION@|$version|" "$template" >"$site/service-worker.js"
