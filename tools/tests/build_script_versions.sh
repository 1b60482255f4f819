#!/bin/bash
# SPDX-License-Identifier: MIT
# build.sh stops before installing anything when the CMake or Qt that apt
# offers is too old, and names each one; with new enough ones it goes on to
# install. dpkg-query, apt-cache and apt-get are stand-ins that report the
# versions of each case and record what apt-get was asked to do. On a system
# without apt it installs nothing and builds, so that CMake names what is
# missing, and the command that failed is named.
# Usage: build_script_versions.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../test-harness/harness.sh"

grep -Eq '^(ID|ID_LIKE)=.*(debian|ubuntu)' /etc/os-release 2>/dev/null || { echo "SKIP: not Debian or Ubuntu" >&2; exit 77; }

IFS=: read -ra path_dirs <<<"$PATH"
mkdir "$scratch/bin"
cat >"$scratch/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1 # nothing installed
STUB
cat >"$scratch/bin/apt-cache" <<'STUB'
#!/bin/sh
case "$2" in
cmake) echo "cmake:"; echo "  Installed: (none)"; echo "  Candidate: $CMAKE_CANDIDATE" ;;
qt6-base-dev) echo "qt6-base-dev:"; echo "  Installed: (none)"; echo "  Candidate: $QT_CANDIDATE" ;;
*) echo "$2:"; echo "  Candidate: 1.0" ;;
esac
STUB
cat >"$scratch/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$1" >>"$APT_LOG"
[ "$1" = update ] # installing fails here, so that nothing is built
STUB
cat >"$scratch/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$scratch/bin"/*

# cmake candidate | Qt candidate | named as too old (none: installs)
cases=(
    "3.18.4-2|6.4.2+dfsg-10|CMake"
    "3.25.1-1|6.2.4+dfsg-2|Qt"
    "3.16.3-1|(none)|CMake Qt"
    "3.25.1-1|6.4.2+dfsg-10|"
)
for case in "${cases[@]}"; do
    IFS='|' read -r cmake_candidate qt_candidate named <<<"$case"
    log=$scratch/apt.log
    : >"$log"
    status=0
    output=$(PATH="$scratch/bin:$PATH" APT_LOG=$log CMAKE_CANDIDATE=$cmake_candidate QT_CANDIDATE=$qt_candidate \
        "$source_dir/build.sh" run 2>&1) || status=$?
    [ "$status" -ne 0 ] || fail "$case: build.sh went on"
    if [ -z "$named" ]; then
        grep -qx install "$log" || fail "$case: did not install: $output"
        continue
    fi
    ! grep -qx install "$log" || fail "$case: installed although too old"
    for tool in CMake Qt; do
        if [[ " $named " == *" $tool "* ]]; then
            grep -q "^  $tool [0-9.]* or newer" <<<"$output" || fail "$case: $tool not named: $output"
        else
            ! grep -q "^  $tool " <<<"$output" || fail "$case: $tool named although new enough: $output"
        fi
    done
done

# Without apt: every other tool there, and a CMake that finds no Qt.
mkdir "$scratch/no-apt"
for dir in "${path_dirs[@]}"; do
    for tool in "$dir"/*; do
        name=${tool##*/}
        case $name in apt-get | apt-cache | dpkg | dpkg-query | cmake | sudo) continue ;; esac
        [ -x "$tool" ] && [ ! -e "$scratch/no-apt/$name" ] && ln -s "$tool" "$scratch/no-apt/$name"
    done
done
cat >"$scratch/no-apt/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >>"$CMAKE_LOG"
echo "Could not find a package configuration file provided by \"Qt6\"" >&2
exit 1
STUB
chmod +x "$scratch/no-apt/cmake"
status=0
output=$(PATH="$scratch/no-apt" CMAKE_LOG="$scratch/cmake.log" "$source_dir/build.sh" run 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "without apt: build.sh went on although CMake failed"
grep -q '^cmake --preset program' "$scratch/cmake.log" 2>/dev/null || fail "without apt: CMake was not run: $output"
grep -q 'provided by "Qt6"' <<<"$output" || fail "without apt: CMake's word on what is missing was not shown: $output"
# The step that failed is named, with its script, line and exit code.
grep -q '/build.sh: line [0-9]*: cmake --preset .*: stopped with exit code 1$' <<<"$output" \
    || fail "without apt: the failing step was not named: $output"
echo "build.sh checks the CMake and Qt versions before installing, and builds without apt"
