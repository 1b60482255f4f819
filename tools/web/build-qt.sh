#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds Qt for the web (WebAssembly, static, single-threaded) from Debian's
# source of the installed Qt, once: the result is kept in the cache under a
# name made of Qt's version, emscripten's version and a hash of the options,
# and reused. Prints the installed prefix. Usage: build-qt.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
jobs=${QT_JOBS:-${JOBS:-$(nproc)}}

# Only what the program uses: Core, Gui and Widgets, in the smallest build.
# The image formats it never reads, and the modules it never links, are off.
options=(-xplatform wasm-emscripten -static -release -optimize-size -qt-host-path /usr
    -no-feature-thread -nomake examples -nomake tests
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-testlib
    -no-feature-printsupport -no-feature-concurrent -no-feature-dbus
    -no-gif -no-ico -no-libjpeg -no-feature-pdf -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-movie)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_version#*:}
qt_version=${qt_version%%+*}
em_version=$(tr -d '"\n ' <"$EMSCRIPTEN_ROOT/emscripten-version.txt")
key=$(printf '%s\n' "${options[@]}" "$em_version" | sha256sum | cut -c1-12)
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
(
    cd "$build_dir"
    "$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    configured=$(date +%s)
    echo "configure: $((configured - start)) s" >&2
    cmake --build . --parallel "$jobs"
    cmake --install .
) >"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
echo "Qt for the web built in $(($(date +%s) - start)) s" >&2
rm -rf "$build_dir"
touch "$prefix/.complete"
echo "$prefix"
