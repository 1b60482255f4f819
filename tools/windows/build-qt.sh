#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows, static, from Debian's source of the installed
# qt6-base (the host's moc, rcc and uic are the ones the build runs), into a
# cache folder keyed by the version and the options below, and prints the
# prefix. A prefix already in the cache is reused.
# Usage: build-qt.sh CACHE_DIR [JOBS]
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
jobs=${2:-$(nproc)}
toolchain=$(cd "$here/../../cmake" && pwd)/mingw-w64-x86_64.cmake

# Only what the program uses: Widgets and Test, fonts through GDI (Qt's
# default on Windows); bundled libraries, so that the program needs
# nothing but Windows' own DLLs. Debian's source drops the tablet library
# (wintab).
options=(
    -release -static -static-runtime -opensource -confirm-license
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-freetype -no-fontconfig -qt-harfbuzz
    -qt-zlib -qt-libpng -qt-pcre -no-libjpeg -no-gif
    -no-feature-tabletevent
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-vulkan -no-feature-pdf -no-feature-textodfwriter
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-movie
    -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-direct2d -no-feature-directwrite3
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget -no-feature-colordialog
    -no-feature-fontdialog -no-feature-wizard
)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream#*:}
key=$( { printf '%s\n' "$version" "${options[@]}"; cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -n 1; } \
    | sha256sum | cut -c1-12)
prefix=$cache/qt-windows-$upstream-$key
# One build of a prefix at a time; a second run waits and then reuses it.
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] && [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

source_dir=$("$here/../release/fetch-qt-source.sh" "$cache/qt-source")
build_dir=$(mktemp -d "${TMPDIR:-/tmp}/qt-windows-build.XXXXXX")
trap 'rm -rf "$build_dir"' EXIT
rm -rf "$prefix"
echo "Building Qt $upstream for Windows into $prefix ($jobs jobs)" >&2
# pkg-config would hand the host's libraries (xcb, glib) to the target.
export PKG_CONFIG_LIBDIR=/usr/x86_64-w64-mingw32/lib/pkgconfig PKG_CONFIG_PATH=
(
    cd "$build_dir"
    "$source_dir/configure" -xplatform win32-g++ -qt-host-path /usr -prefix "$prefix" "${options[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR= >configure.log 2>&1 \
        || { tail -n 60 configure.log >&2; exit 1; }
    cmake --build . --parallel "$jobs" >build.log 2>&1 || { grep -B5 -A20 -m3 'error' build.log | head -n 80 >&2; exit 1; }
    cmake --install . >install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
)
touch "$prefix/.complete"
echo "$prefix"
