#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds Qt for the web (WebAssembly, static, single-threaded) from Debian's
# source of the installed Qt, with Debian's patches and then this project's
# (web/qt-patches/*.patch, in name order), once: the result is kept in the
# cache under a name made of Qt's version, emscripten's version and a hash of
# the configure options (qt-configure-options), the source package's version
# and the patches, and reused. Prints the installed prefix. Usage: build-qt.sh
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
jobs=${QT_JOBS:-${JOBS:-$(nproc)}}

# One option a line, with its value where it takes one; # starts a comment.
read -ra options <<<"$(sed 's/#.*//' "$here/qt-configure-options" | tr '\n' ' ')"
patches=()
for patch in "$here/../../web/qt-patches"/*.patch; do
    [ -f "$patch" ] && patches+=("$patch")
done

debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${debian_version#*:}
qt_version=${qt_version%%+*}
em_version=$(tr -d '"\n ' <"$EMSCRIPTEN_ROOT/emscripten-version.txt")
key=$({
    printf '%s\n' "${options[@]}" "$em_version" "$debian_version"
    for patch in "${patches[@]}"; do
        printf '%s\n' "$(basename "$patch")"
        cat "$patch"
    done
} | sha256sum | cut -c1-12)
prefix=$CACHE/qt-web-$qt_version-em$em_version-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

web_emsdk_layout
mkdir -p "$CACHE/qt-source" # looked into before it is filled
source_dir=$("$here/../release/fetch-qt-source.sh" "$CACHE/qt-source")
build_dir=$prefix.build
rm -rf "$build_dir" "$prefix"
mkdir -p "$build_dir"
log=$build_dir/build.log
echo "Qt $qt_version for the web: building into $prefix (log: $log)" >&2
start=$(date +%s)
exec 3>&2 # the build's own output goes to the log, its times here
(
    # The patches go onto a copy: the unpacked source stays Debian's, as
    # the notices describe it and the other builds use it.
    if [ ${#patches[@]} -gt 0 ]; then
        cp -a "$source_dir" "$build_dir/source"
        source_dir=$build_dir/source
        for patch in "${patches[@]}"; do
            echo "patch: $(basename "$patch")"
            patch -d "$source_dir" -p1 --forward --batch <"$patch"
        done
    fi
    mkdir "$build_dir/build"
    cd "$build_dir/build"
    "$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    echo "configured in $(($(date +%s) - start)) s" >&3
    cmake --build . --parallel "$jobs"
    cmake --install .
) >"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
echo "Qt $qt_version for the web built in $(($(date +%s) - start)) s on $jobs jobs" >&2
rm -rf "$build_dir"
touch "$prefix/.complete"
echo "$prefix"
