#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows build, made and proven here: estimate/ cross-built and tested
# under wine; Qt for Windows built once into the cache; the program and its
# window tests built against it and run under wine in Xvfb; the program
# driven end to end, and its start-up failure seen; the zip and the
# installer users download with their notices and sources, the installer
# tried silently and page by page; pictures at 96 and 192 dpi. With
# --measure (./build.sh bench), the start-up time and download size too,
# against a one-label window built the same way.
# Run by ./build.sh windows, which installs the packages. JOBS: build jobs;
# QT_JOBS: jobs for Qt alone (JOBS). Everything is left under build-windows/.
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${JOBS:-$(nproc)}
out=$root/build-windows
cache=${TREVALON_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trevalon-calc}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
warnings=(${WARNINGS_AS_ERRORS:+-DCMAKE_COMPILE_WARNING_AS_ERROR=$WARNINGS_AS_ERRORS})
step() { printf '\n== %s\n' "$*" >&2; }
mkdir -p "$out"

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
# Tests run under wine through tools/windows/wine-test.sh, which judges them
# by their own report should wine stay on after it.
emulator=-DWINE=$root/tools/windows/wine-test.sh
cmake -S estimate -B "$out/estimate" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${warnings[@]}" "$emulator" \
    -DBUILD_TESTING=ON -DCMAKE_FIND_ROOT_PATH="$out/googletest-install" >/dev/null
cmake --build "$out/estimate" -j "$jobs" >/dev/null
ctest --test-dir "$out/estimate" -j "$jobs" --output-on-failure

step "Qt for Windows"
qt_started=$SECONDS
qt=$(TREVALON_CACHE=$cache tools/release/build-qt.sh windows "${QT_JOBS:-$jobs}")
qt_seconds=$((SECONDS - qt_started))
echo "Qt: $qt ($qt_seconds s)" >&2

# The faces the program carries, cut from Liberation Sans 2 (SIL OFL), as
# the Linux download's.
faces=$(tools/release/liberation-fonts.sh "$cache")
fonts=${faces%%$'\n'*} font_licence=${faces#*$'\n'}

step "the program and its tests"
program_started=$SECONDS
# A build against another Qt starts afresh: its cache holds that Qt's features.
[ "$(cat "$out/program/qt-prefix" 2>/dev/null)" = "$qt" ] || rm -rf "$out/program"
mkdir -p "$out/program"
echo "$qt" >"$out/program/qt-prefix"
# pkg-config would offer the host's libraries (xcb) to the Windows build.
export PKG_CONFIG_LIBDIR=/usr/x86_64-w64-mingw32/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S . -B "$out/program" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${warnings[@]}" "$emulator" -DBUILD_TESTING=ON \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt;$out/googletest-install" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCARRIED_FONT_SOURCE_DIR="$fonts" \
    >"$out/program-configure.log" \
    || { tail -n 40 "$out/program-configure.log" >&2; exit 1; }
cmake --build "$out/program" -j "$jobs" >"$out/program-build.log" 2>&1 \
    || { grep -m5 -A10 'error' "$out/program-build.log" >&2; exit 1; }
echo "built in $((SECONDS - program_started)) s" >&2
# The windows show on an X server of their own; the estimate's tests ran above.
tools/test-harness/with-xvfb.sh ctest --test-dir "$out/program" -L window -j "$jobs" --output-on-failure

# Every character the window shows drawn on scaled screens too, where Qt
# draws text with DirectWrite instead of GDI.
for dpi in 144 192; do
    tools/windows/wine-prefix.sh "$out/wine-$dpi" "$dpi"
    WINEPREFIX=$out/wine-$dpi tools/test-harness/with-xvfb.sh tools/windows/wine-test.sh "$out/program/calc_tests.exe" \
        --gtest_filter='Glyphs.*'
done

# Where qt_standard_project_setup puts every program on Windows: the build's top folder.
calc=$out/program/trevalon-calc.exe
one_label=$out/program/minimal_window.exe

step "the program end to end under wine"
tools/test-harness/with-xvfb.sh tools/windows/end-to-end.sh "$calc"
tools/test-harness/with-xvfb.sh tools/windows/fixed-border.sh "$calc"
tools/test-harness/with-xvfb.sh ui/tests/enter_on_buttons.sh wine "$calc"
tools/test-harness/with-xvfb.sh tools/windows/startup-failure.sh "$calc" "$out/program/trevalon-calc-without-form.exe" \
    "$out/program/trevalon-calc-failing-form.exe"

step "the downloads"
tools/windows/package.sh "$calc" "$qt" "$out" "$font_licence" "$out/program/carried-fonts/notice.txt"
zip=$(ls "$out"/trevalon-calc-*-windows-x64.zip)
installer=$(ls "$out"/trevalon-calc-*-windows-x64-setup.exe)
# The notices against the program's own parts of Qt, and the sources beside.
/usr/bin/python3 tools/release/check-notices.py "$out/stage/$(basename "$zip" .zip)" "$(tools/release/fetch-qt-source.sh "$cache/qt-source")" \
    "$qt" --nm x86_64-w64-mingw32-nm --binary "$calc" --release "$out" --fonts "$out/program/carried-fonts" \
    >"$out/notices.log" \
    || { cat "$out/notices.log"; exit 1; }
XVFB_SCREEN=1920x1200 tools/test-harness/with-xvfb.sh tools/windows/installer-test.sh "$installer" "$zip" "$out/installer-pages"

step "pictures at 96 and 192 dpi"
tools/windows/wine-prefix.sh "$out/wine-192" 192
tools/test-harness/with-xvfb.sh tools/windows/screenshot.sh "$calc" "$out/screenshot-1x.png"
WINEPREFIX=$out/wine-192 XVFB_SCREEN=1920x1200 tools/test-harness/with-xvfb.sh tools/windows/screenshot.sh "$calc" \
    "$out/screenshot-2x.png" 2

if [ "${1:-}" = --measure ]; then
    step "measured against the one-label window"
    tools/test-harness/with-xvfb.sh tools/windows/measure.sh "$calc" "$one_label" "$zip" "$out"
fi

step "done"
echo "Qt: $qt_seconds s (cached: $qt)" >&2
ls -l "$zip" "$installer" >&2
