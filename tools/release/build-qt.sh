#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds a static Qt for one target from Debian's source of the installed
# qt6-base (with Debian's patches, and for the web this project's
# web/qt-patches/*.patch in name order); the host's moc, rcc and uic are
# the ones the build runs. The options are tools/TARGET/qt-configure-options.
# The result is kept in the cache under a name made of Qt's version and a
# hash of everything it was built from, reused after, and its prefix printed.
# Usage: build-qt.sh windows|web|linux [JOBS]
#   windows  64-bit Windows with MinGW-w64 (g++-mingw-w64-x86-64)
#   web      WebAssembly with emscripten, single-threaded
#   linux    x86-64 Linux with this system's g++, X11 only (the Linux
#            download); it builds its own moc, rcc and uic
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
target=${1:-}
jobs=${2:-${QT_JOBS:-${JOBS:-$(nproc)}}}
case $target in windows | web | linux) ;; *) echo "usage: $0 windows|web|linux [JOBS]" >&2; exit 2 ;; esac
. "$root/tools/web/env.sh" # the cache, and emscripten's layout for the web

# One option a line, with its value where it takes one; # starts a comment.
read -ra options <<<"$(sed 's/#.*//' "$root/tools/$target/qt-configure-options" | tr '\n' ' ')"
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${debian_version#*:}
qt_version=${qt_version%%+*}
patches=() configure=()
case $target in
windows)
    toolchain=$root/cmake/mingw-w64-x86_64.cmake
    key=$( { printf '%s\n' "$debian_version" "${options[@]}"; cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -n 1; } \
        | sha256sum | cut -c1-12)
    prefix=$CACHE/qt-windows-$qt_version-$key
    configure=(-xplatform win32-g++ -qt-host-path /usr -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain"
        -DCMAKE_CROSSCOMPILING_EMULATOR=)
    # pkg-config would hand the host's libraries (xcb, glib) to the target.
    export PKG_CONFIG_LIBDIR=/usr/x86_64-w64-mingw32/lib/pkgconfig PKG_CONFIG_PATH=
    ;;
web)
    for patch in "$root/web/qt-patches"/*.patch; do
        [ -f "$patch" ] && patches+=("$patch")
    done
    em_version=$(tr -d '"\n ' <"$EMSCRIPTEN_ROOT/emscripten-version.txt")
    key=$({
        printf '%s\n' "${options[@]}" "$em_version" "$debian_version"
        for patch in "${patches[@]}"; do
            printf '%s\n' "$(basename "$patch")"
            cat "$patch"
        done
    } | sha256sum | cut -c1-12)
    prefix=$CACHE/qt-web-$qt_version-em$em_version-$key
    configure=(-- -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN")
    web_emsdk_layout
    ;;
linux)
    # The compiler and the C library set what the program will need of
    # the users' systems (the oldest glibc it runs on).
    key=$( { printf '%s\n' "$debian_version" "${options[@]}"; g++ --version | sed -n 1p; ldd --version | sed -n 1p; } \
        | sha256sum | cut -c1-12)
    prefix=$CACHE/qt-linux-$qt_version-$key
    configure=(-- -G Ninja)
    ;;
esac

# One build of a prefix at a time; a second run waits and then reuses it.
mkdir -p "$CACHE"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

source_dir=$("$root/tools/release/fetch-qt-source.sh" "$CACHE/qt-source")
build_dir=$prefix.build
rm -rf "$build_dir" "$prefix"
mkdir -p "$build_dir"
log=$build_dir/build.log
echo "Qt $qt_version for $target: building into $prefix ($jobs jobs; log: $log)" >&2
start=$SECONDS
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
    "$source_dir/configure" -prefix "$prefix" "${options[@]}" "${configure[@]}" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . --parallel "$jobs"
    cmake --install .
) >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "$0: Qt for $target failed; the log is $log" >&2; exit 1; }
echo "Qt $qt_version for $target built in $((SECONDS - start)) s on $jobs jobs" >&2
rm -rf "$build_dir"
touch "$prefix/.complete"
echo "$prefix"
