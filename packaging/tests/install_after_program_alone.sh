#!/bin/bash
# SPDX-License-Identifier: MIT
# Configures a fresh build that sees only Qt and CMake (no GoogleTest, no
# benchmark library, no rsvg-convert), builds the program alone and checks
# that installing it gives every file a desktop needs.
# Usage: install_after_program_alone.sh SOURCE_DIR APP_ID
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
source_dir=$1
app=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../../tools/test-harness/harness.sh"

# The same PATH with the test tools taken out.
mkdir "$scratch/bin"
IFS=: read -ra path_dirs <<<"$PATH"
for dir in "${path_dirs[@]}"; do
    if [ -d "$dir" ]; then ln -s "$dir"/* "$scratch/bin/" 2>/dev/null || true; fi
done
rm -f "$scratch/bin/rsvg-convert" "$scratch/bin/convert" "$scratch/bin/png2icns"

build=$scratch/build
PATH=$scratch/bin cmake -S "$source_dir" -B "$build" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/configure.log" 2>&1 \
    || { cat "$scratch/configure.log"; fail "configuring without the test tools"; }
! grep -q '^Qt6Test_DIR:PATH=/' "$build/CMakeCache.txt" || fail "configuring looked for Qt Test"
PATH=$scratch/bin cmake --build "$build" -j 4 --target trevalon-calc >"$scratch/build.log" 2>&1 \
    || { tail -n 50 "$scratch/build.log"; fail "building the program alone"; }

"$(dirname "$0")/installed_files.sh" "$build" "$app"
echo "installs after the program alone is built"
