#!/bin/bash
# SPDX-License-Identifier: MIT
# The Linux download, made here: Qt built statically once into the cache
# (tools/release/build-qt.sh linux), the program and the one-label window
# against it, and build-linux/trevalon-calc-VERSION-linux-x86_64.tar.xz with
# its notices and the sources beside it (package.sh), the notices checked
# against what the program holds. Then, as asked:
#   --test     the archive unpacked in fresh minimal Debian 12, 13 and testing
#              systems with no Qt, and used there (test.sh; needs root)
#   --measure  its start-up and memory against the packaged build (build/,
#              as ./build.sh bench leaves it) and the one-label window, and its
#              size (measure.sh)
# Run by ./build.sh linux, which installs the packages. JOBS: build jobs;
# QT_JOBS: jobs for Qt alone (JOBS). Everything is left under build-linux/.
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${JOBS:-$(nproc)}
out=$root/build-linux
cache=${TREVALON_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trevalon-calc}
warnings=(${WARNINGS_AS_ERRORS:+-DCMAKE_COMPILE_WARNING_AS_ERROR=$WARNINGS_AS_ERRORS})
step() { printf '\n== %s\n' "$*" >&2; }
mkdir -p "$out"

step "Qt for Linux, static"
qt_started=$SECONDS
qt=$(TREVALON_CACHE=$cache tools/release/build-qt.sh linux "${QT_JOBS:-$jobs}")
qt_seconds=$((SECONDS - qt_started))
echo "Qt: $qt ($qt_seconds s)" >&2
# Qt leaves the screen reader's bridge out, saying no more than a note,
# where AT-SPI's headers were missing as it was built.
grep -qx '#define QT_FEATURE_accessibility_atspi_bridge 1' "$qt"/include/QtGui/*/QtGui/private/qtgui-config_p.h \
    || { echo "$qt has no AT-SPI bridge: install libatspi2.0-dev and remove that folder" >&2; exit 1; }

# The carried faces, cut from Liberation Sans 2 (SIL OFL).
step "the faces the program carries"
faces=$(tools/release/liberation-fonts.sh "$cache")
fonts=${faces%%$'\n'*} font_licence=${faces#*$'\n'}
echo "from $fonts" >&2

step "the program and the one-label window"
program_started=$SECONDS
build=$out/program
# A build against another Qt starts afresh: its cache holds that Qt's features.
[ "$(cat "$build/qt-prefix" 2>/dev/null)" = "$qt" ] || rm -rf "$build"
mkdir -p "$build"
echo "$qt" >"$build/qt-prefix"
# lrelease is the host's, as in the Windows build: the static Qt has no tools.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt" "${warnings[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCARRIED_FONT_SOURCE_DIR="$fonts" >"$out/program-configure.log" \
    || { tail -n 40 "$out/program-configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target trevalon-calc minimal_window >"$out/program-build.log" 2>&1 \
    || { grep -m5 -A10 'error' "$out/program-build.log" >&2; exit 1; }
echo "built in $((SECONDS - program_started)) s" >&2

step "the download"
tools/linux/package.sh "$build" "$qt" "$out" "$font_licence"
archive=$(ls "$out"/trevalon-calc-*-linux-x86_64.tar.xz)
stage=$out/stage/$(basename "$archive" .tar.xz)
# The notices against the program's own parts of Qt, and the sources
# beside; the same texts as the Windows download's where that is built.
/usr/bin/python3 tools/release/check-notices.py "$stage/share/doc/trevalon-calc" \
    "$(tools/release/fetch-qt-source.sh "$cache/qt-source")" "$qt" --nm nm --binary "$build/ui/trevalon-calc" \
    --release "$out" --fonts "$build/carried-fonts" --same-as-built "$root/build-windows/stage/trevalon-calc-*-windows-x64" >"$out/notices.log" \
    || { cat "$out/notices.log"; exit 1; }
desktop-file-validate "$stage/share/applications/"*.desktop
# Nothing of Qt is loaded from the system.
if readelf -d "$stage/bin/trevalon-calc" | grep -i 'NEEDED.*libQt'; then
    echo "the program needs Qt's libraries" >&2
    exit 1
fi

case ${1:-} in
--test)
    step "in fresh Debian 12, 13 and testing systems"
    tools/linux/test.sh "$archive" "$out/systems"
    ;;
--measure)
    step "measured against the packaged build and the one-label window"
    # The program as the archive holds it, the one-label window stripped
    # alike; the packaged build and map_time are the test build's
    # (./build.sh bench builds them first).
    strip -o "$out/minimal_window" "$build/ui/bench/minimal_window"
    tools/test-harness/with-xvfb.sh tools/linux/measure.sh "$stage/bin/trevalon-calc" "$root/build/ui/trevalon-calc" \
        "$out/minimal_window" "$root/build/ui/bench/map_time" "$archive" "${TRIPLES:-61}"
    ;;
esac

step "done"
echo "Qt: $qt_seconds s (cached: $qt)" >&2
ls -l "$archive" >&2
