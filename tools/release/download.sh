#!/bin/bash
# SPDX-License-Identifier: MIT
# A download made and proven here, into build-windows/ or build-linux/: Qt
# built statically once into the cache (build-qt.sh), the program against
# it, the downloads made by CPack from the install rules
# (packaging/release.cmake), unpacked into stage/ and their notices checked
# against what the program holds, the corresponding source beside them.
# windows: estimate/ and the window tests cross-built and run under wine
#   in Xvfb, the program driven end to end and its start-up failure seen,
#   the zip and the installer, the installer tried silently and page by
#   page, pictures at 96 and 192 dpi.
# linux: the archive for ~/.local; with --test, unpacked and used in fresh
#   minimal Debian 12, 13 and testing systems with no Qt (test.sh; root).
# --measure (./build.sh bench): start-up and size against a one-label window
#   built the same way (and for Linux the packaged build in build/).
# Usage: download.sh windows|linux [--test|--measure]; run by ./build.sh,
# which installs the packages. JOBS: build jobs; QT_JOBS: Qt's (JOBS).
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
cd "$(dirname "$0")/../.."
source tools/web/env.sh # the cache folder
platform=$1 root=$PWD jobs=${JOBS:-$(nproc)}
out=$root/build-$platform
step() { printf '\n== %s\n' "$*" >&2; }
# The host's moc, uic, rcc and lrelease build for either Qt.
options=(${WARNINGS_AS_ERRORS:+-DCMAKE_COMPILE_WARNING_AS_ERROR=$WARNINGS_AS_ERRORS}
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
mkdir -p "$out"

if [ "$platform" = windows ]; then
    toolchain=$root/cmake/mingw-w64-x86_64.cmake
    step "GoogleTest for Windows"
    cmake -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$out/googletest-install" >/dev/null
    cmake --build "$out/googletest" -j "$jobs" >/dev/null
    cmake --install "$out/googletest" >/dev/null
    step "wine prefix"
    # Set up before the tests are listed, which would otherwise time out on it.
    tools/windows/wine-prefix.sh "$out/wine"
    export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    step "estimate/ alone, tested under wine"
    # Tests run under wine through wine-test.sh, which judges them by their
    # own report should wine stay on after it.
    options+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DWINE="$root/tools/windows/wine-test.sh")
    cmake -S estimate -B "$out/estimate" "${options[@]}" -DBUILD_TESTING=ON \
        -DCMAKE_FIND_ROOT_PATH="$out/googletest-install" >/dev/null
    cmake --build "$out/estimate" -j "$jobs" >/dev/null
    ctest --test-dir "$out/estimate" -j "$jobs" --output-on-failure
    # The window tests, and the programs in the build's top folder, where
    # the zip has them too; pkg-config would offer the host's xcb.
    options+=(-DBUILD_TESTING=ON -DCMAKE_INSTALL_BINDIR=.)
    export PKG_CONFIG_LIBDIR=/usr/x86_64-w64-mingw32/lib/pkgconfig PKG_CONFIG_PATH=
fi

step "Qt for $platform, static"
qt_started=$SECONDS
qt=$(tools/release/build-qt.sh "$platform" "${QT_JOBS:-$jobs}")
qt_seconds=$((SECONDS - qt_started))
echo "Qt: $qt ($qt_seconds s)" >&2
qt_source=$(tools/release/fetch-qt-source.sh "$CACHE/qt-source")
options+=(-DCMAKE_PREFIX_PATH="$qt" -DRELEASE_QT_SOURCE="$qt_source")
# The faces both carry, cut from Liberation Sans 2 (SIL OFL).
faces=$(tools/release/liberation-fonts.sh "$CACHE")
fonts=${faces%%$'\n'*} font_licence=${faces#*$'\n'}
echo "the carried faces from $fonts" >&2
options+=(-DCARRIED_FONT_SOURCE_DIR="$fonts" -DRELEASE_FONT_LICENCE="$font_licence")

if [ "$platform" = windows ]; then
    options+=(-DCMAKE_FIND_ROOT_PATH="$qt;$out/googletest-install")
    nm=x86_64-w64-mingw32-nm suffix=windows-x64.zip
else
    # Qt leaves the screen reader's bridge out, saying no more than a note,
    # where AT-SPI's headers were missing as it was built.
    grep -qx '#define QT_FEATURE_accessibility_atspi_bridge 1' "$qt"/include/QtGui/*/QtGui/private/qtgui-config_p.h \
        || { echo "$qt has no AT-SPI bridge: install libatspi2.0-dev and remove that folder" >&2; exit 1; }
    options+=(-G Ninja -DCMAKE_BUILD_TYPE=Release)
    nm=nm suffix=linux-x86_64.tar.xz
fi

step "the program"
program_started=$SECONDS
build=$out/program
# A build against another Qt starts afresh: its cache holds that Qt's features.
[ "$(cat "$build/qt-prefix" 2>/dev/null)" = "$qt" ] || rm -rf "$build"
mkdir -p "$build"
echo "$qt" >"$build/qt-prefix"
cmake -S . -B "$build" "${options[@]}" >"$out/program-configure.log" \
    || { tail -n 40 "$out/program-configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" >"$out/program-build.log" 2>&1 \
    || { grep -m5 -A10 'error' "$out/program-build.log" >&2; exit 1; }
echo "built in $((SECONDS - program_started)) s" >&2

if [ "$platform" = windows ]; then
    calc=$build/trevalon-calc.exe
    # The windows show on an X server of their own; the estimate's tests ran above.
    # A test program that wine ends without a word soon after it starts, as
    # happens now and then with many started at once, runs once more: a
    # test that fails on its own merits fails both times.
    tools/test-harness/with-xvfb.sh ctest --test-dir "$build" -L window -j "$jobs" --output-on-failure \
        --repeat until-pass:2
    # Every character the window shows drawn on scaled screens too, where Qt
    # draws text with DirectWrite instead of GDI.
    for dpi in 144 192; do
        tools/windows/wine-prefix.sh "$out/wine-$dpi" "$dpi"
        WINEPREFIX=$out/wine-$dpi tools/test-harness/with-xvfb.sh tools/windows/wine-test.sh "$build/calc_tests.exe" \
            --gtest_filter='Glyphs.*'
    done
    step "the program end to end under wine"
    tools/test-harness/with-xvfb.sh tools/windows/end-to-end.sh "$calc"
    tools/test-harness/with-xvfb.sh tools/windows/fixed-border.sh "$calc"
    tools/test-harness/with-xvfb.sh ui/tests/enter_on_buttons.sh wine "$calc"
    tools/test-harness/with-xvfb.sh tools/windows/startup-failure.sh "$calc" "$build/trevalon-calc-failing-form.exe"
fi

step "the downloads"
rm -rf "$out/stage" "$out"/trevalon-calc-*-"${suffix%%.*}"*
# Dated by the commit, for the same archive from the same tree.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s) cpack --config "$build/CPackConfig.cmake" \
    -B "$out" >"$out/cpack.log" || { tail -n 20 "$out/cpack.log" >&2; exit 1; }
download=$(ls "$out"/trevalon-calc-*-"$suffix")
mkdir -p "$out/stage"
if [ "$platform" = windows ]; then
    unzip -q "$download" -d "$out/stage"
    stage=$out/stage/$(basename "$download" .zip)
    notices=$stage same_as=()
else
    tar -C "$out/stage" -xf "$download"
    stage=$out/stage/$(basename "$download" .tar.xz)
    calc=$build/ui/trevalon-calc
    # The same texts as the Windows download's where that is built.
    notices=$stage/share/doc/trevalon-calc same_as=(--same-as-built "$root/build-windows/stage/trevalon-calc-*-windows-x64")
fi
# The corresponding source beside the downloads, as SOURCES.txt names it.
tools/release/release-sources.sh "$out" "$qt_source"
/usr/bin/python3 tools/release/check-notices.py "$notices" "$qt_source" "$qt" --nm "$nm" --binary "$calc" \
    --release "$out" --fonts "$build/carried-fonts" "${same_as[@]}" >"$out/notices.log" \
    || { cat "$out/notices.log"; exit 1; }

if [ "$platform" = windows ]; then
    installer=$(ls "$out"/trevalon-calc-*-windows-x64-setup.exe)
    XVFB_SCREEN=1920x1200 tools/test-harness/with-xvfb.sh tools/windows/installer-test.sh "$installer" "$download" \
        "$out/installer-pages"
    step "pictures at 96 and 192 dpi"
    tools/test-harness/with-xvfb.sh tools/windows/screenshot.sh "$calc" "$out/screenshot-1x.png"
    WINEPREFIX=$out/wine-192 XVFB_SCREEN=1920x1200 tools/test-harness/with-xvfb.sh tools/windows/screenshot.sh "$calc" \
        "$out/screenshot-2x.png" 2
else
    desktop-file-validate "$stage/share/applications/"*.desktop
    # Nothing of Qt is loaded from the system.
    if readelf -d "$stage/bin/trevalon-calc" | grep -i 'NEEDED.*libQt'; then
        echo "the program needs Qt's libraries" >&2
        exit 1
    fi
fi

case ${2:-}:$platform in
--test:linux)
    step "in fresh Debian 12, 13 and testing systems"
    tools/linux/test.sh "$download" "$out/systems"
    ;;
--measure:windows)
    step "measured against the one-label window"
    tools/test-harness/with-xvfb.sh tools/windows/measure.sh "$calc" "$build/minimal_window.exe" "$download" "$out"
    ;;
--measure:linux)
    step "measured against the packaged build and the one-label window"
    # The program as the archive holds it, the one-label window stripped
    # alike; the packaged build and map_time are the test build's
    # (./build.sh bench builds them first).
    strip -o "$out/minimal_window" "$build/ui/bench/minimal_window"
    tools/test-harness/with-xvfb.sh tools/linux/measure.sh "$stage/bin/trevalon-calc" "$root/build/ui/trevalon-calc" \
        "$out/minimal_window" "$root/build/ui/bench/map_time" "$download" "${TRIPLES:-61}"
    ;;
esac

step "done"
echo "Qt: $qt_seconds s (cached: $qt)" >&2
stat -c '%s bytes: %n' "$out"/trevalon-calc-* >&2
