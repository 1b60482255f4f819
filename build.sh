#!/bin/bash
# SPDX-License-Identifier: MIT
# Sets up, builds and runs the calculator on Debian or Ubuntu.
#   ./build.sh run          install what is missing, build, start the calculator
#   ./build.sh test         install what is missing, build, run every test
#   ./build.sh sanitize     every test again, built with AddressSanitizer and UBSan
#   ./build.sh clang        every test again, built with clang
#   ./build.sh windows      the program and its tests cross-built for Windows (MinGW-w64) against
#                           a static Qt built once into the cache, run under wine in Xvfb; the zip
#                           and the installer into build-windows/, tried under wine; pictures at
#                           96 and 192 dpi (see tools/release/download.sh)
#   ./build.sh windows-uia  what a Windows screen reader reads of that program (UI Automation), under
#                           Debian 13's wine in a Debian 13 system
#   ./build.sh linux        the Linux download, build-linux/trevalon-calc-VERSION-linux-x86_64.tar.xz:
#                           the program against a static Qt built once into the cache, with its
#                           notices and sources beside (see tools/release/download.sh)
#   ./build.sh linux test   the same, then the archive installed and used in fresh minimal Debian 12,
#                           13 and testing systems without Qt (root; about 3 minutes once they exist)
#   ./build.sh web          the calculator as a web site (WebAssembly) in build-web/site, Qt for the
#                           web (6.8 or newer) built once into the cache. Where the system's Qt is
#                           older (Debian 12), Qt and the site are built in a Debian 13 system as
#                           for `debian`, which needs root
#   ./build.sh web test     the same, then the tests in headless Chromium
#   ./build.sh web serve    the same, then the site served on 127.0.0.1 (PORT, 8080)
#   ./build.sh web measure  the same, then measured against a one-label window
#   ./build.sh web-build    the site built here and nothing run (what `web` runs in Debian 13)
#   ./build.sh web-qt       Qt for the web alone, into the cache, as `web` builds it first (in the
#                           Debian 13 system where this system's Qt is older)
#   ./build.sh windows-qt [install]  Qt for Windows alone, into the cache, as `windows` builds it
#                           first; with install, only what building it needs installed
#   ./build.sh debian REL   the test command in a fresh clone inside a minimal Debian REL system
#                           (12, 13, testing...), made with debootstrap where absent, cached after
#   ./build.sh fresh [ci]   `web test` and `windows` (with ci: CI's whole run) from a fresh clone inside
#                           a new minimal Debian 12 system with empty caches, made for the run and
#                           removed after, so that nothing installed here by hand hides a missing
#                           step; each timed
#   ./build.sh extra        what CI has no time for on a small machine: sanitize, debian testing,
#                           clang, fuzz
#   ./build.sh fuzz         the libFuzzer target for a while (FUZZ_SECONDS, 60)
#   ./build.sh bench        the benchmarks: estimate, Calculate, start-up (TRIPLES, 61); the Linux
#                           download's start-up, memory and size against the packaged build; the
#                           Windows program's start-up under wine and size; the web page's (`web measure`)
#   ./build.sh package      build the Debian package into build/
#   ./build.sh screenshot   remake docs/screenshot.png under Xvfb; pictures at twice the scale under
#                           openbox (on 1280x1024, 1024x768 and 1366x768), under weston, and under weston
#                           after a click on the title bar's maximise button, into build/, and of
#                           the window alone at scales 1 to 2 in light and dark schemes, measured,
#                           into build/pictures/
# shellcheck disable=SC2086 # the package lists and CMake options are split into words on purpose
set -eu
source "$(dirname "$0")/tools/stop-message.sh"
cd "$(dirname "$0")"

JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# What building needs, and what the tests need on top. lrelease and its
# CMake package compile the catalogue of Qt's texts. The fonts are the
# package's: the design's metrics, and a proportional sans-serif face.
BUILD_PACKAGES="cmake make g++ pkg-config qt6-base-dev qt6-l10n-tools qt6-tools-dev
    fonts-liberation fonts-dejavu-core"
# The plug-ins test needs the GTK theme and ibus, the screen reader tests
# AT-SPI with pyatspi and Orca, the Wayland test weston, the moved-window test xcb
# for its settings daemon, the scripts' test shellcheck, the captions tests
# both fonts of the design's metrics and the fallback.
TEST_PACKAGES="libgtest-dev libbenchmark-dev xvfb xdotool xclip x11-utils openbox fonts-dejavu-core fonts-croscore
    desktop-file-utils appstream dpkg-dev file lintian valgrind librsvg2-bin imagemagick icnsutils
    qt6-wayland weston dbus-daemon at-spi2-core libglib2.0-bin qt6-gtk-platformtheme ibus python3-pyatspi
    orca libxcb1-dev shellcheck"
# Qt for the web is built from Debian's source (dpkg-dev for apt-get source,
# patch for the project's patches) of Qt 6.8 or newer, and the page's fonts
# cut from Debian's with python3-fonttools: here where the system's Qt is
# that new, else in a Debian 13 system (debootstrap), where these are
# installed; the catalogue of Qt's texts with that system's lrelease. The
# browser tests (run by ctest) and the measurements drive Chromium with
# python3-websocket, here.
WEB_PACKAGES="cmake make ninja-build qt6-base-dev qt6-l10n-tools qt6-tools-dev emscripten binaryen brotli
    fonts-liberation dpkg-dev patch python3 python3-fonttools"
WEB_BROWSER_PACKAGES="cmake chromium python3 python3-websocket"
FUZZ_PACKAGES="cmake make clang libclang-rt-dev"
BENCH_PACKAGES="libxcb1-dev"
# Windows: Qt built from Debian's source (dpkg-dev unpacks it, perl runs its
# header tool) with Ninja; the tests under wine in Xvfb; the installer's
# compiler (nsis; CPack makes it and the zip), its side pictures converted
# (imagemagick); map_time's X library; the carried faces cut with
# python3-fonttools. The host's Qt tools, lrelease among them, are the
# build's (BUILD_PACKAGES).
# What Qt for Windows alone is built with: CI installs these first and builds
# it in the background while the rest is installed.
WINDOWS_QT_PACKAGES="cmake ninja-build perl dpkg-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 qt6-base-dev"
WINDOWS_PACKAGES="$WINDOWS_QT_PACKAGES make googletest wine wine64 fonts-wine xvfb xdotool xclip x11-utils openbox
    imagemagick unzip nsis libxcb1-dev python3-fonttools"
# Linux: Qt built from Debian's source (dpkg-dev unpacks it, perl runs its
# header tool) with Ninja against the X client libraries' headers, and
# AT-SPI's for the screen reader's bridge; the carried faces cut with
# python3-fonttools; Qt's Russian texts compiled with lrelease; the archive
# checked, stripped and packed. Its test makes Debian systems and compares their pictures.
LINUX_PACKAGES="cmake ninja-build perl dpkg-dev g++ pkg-config qt6-base-dev qt6-l10n-tools qt6-tools-dev fonts-liberation
    python3 python3-fonttools binutils xz-utils desktop-file-utils libfontconfig-dev libfreetype-dev libx11-dev
    libx11-xcb-dev libxkbcommon-dev libxkbcommon-x11-dev libxcb1-dev libxcb-icccm4-dev libxcb-image0-dev
    libxcb-keysyms1-dev libxcb-randr0-dev libxcb-render0-dev libxcb-render-util0-dev libxcb-shape0-dev libxcb-shm0-dev
    libxcb-sync-dev libxcb-xfixes0-dev libxcb-xinerama0-dev libxcb-xinput-dev libxcb-xkb-dev libatspi2.0-dev"
LINUX_TEST_PACKAGES="debootstrap imagemagick"

# The oldest CMake and Qt the build files are written for, and the oldest Qt
# for the web page, as CMakeLists.txt names them.
cmake_setting() { sed -n "s/^$1\([0-9.]*\))\$/\1/p" CMakeLists.txt; } # PREFIX
MINIMUM_CMAKE=$(cmake_setting 'cmake_minimum_required(VERSION ')
MINIMUM_QT=$(cmake_setting 'set(MINIMUM_QT ')
MINIMUM_WEB_QT=$(cmake_setting 'set(MINIMUM_WEB_QT ')
export MINIMUM_WEB_QT # for tools/web/build-site.sh

# CI sets WARNINGS_AS_ERRORS=ON: the presets read it, the fuzzer's build is given it.
WARNINGS=${WARNINGS_AS_ERRORS:+-DCMAKE_COMPILE_WARNING_AS_ERROR=$WARNINGS_AS_ERRORS}

say() { printf '%s\n' "$*" >&2; }

# Without apt nothing is installed: the build goes on, and CMake names what
# is missing.
install_packages() {
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        say "Без apt пакеты не ставятся: чего не хватает, скажет CMake. В Debian и Ubuntu это:"
        say "Without apt nothing is installed: CMake will name what is missing. On Debian and Ubuntu these are:"
        say "  $*"
        return 0
    fi
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing="$missing $package"
    done
    sudo=""
    if [ -n "$missing" ] && [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { say "Need root or sudo to install:$missing"; exit 1; }
        sudo=sudo
    fi
    # The candidates' versions are known only once the package lists are fresh.
    [ -z "$missing" ] || $sudo apt-get update
    check_versions
    [ -z "$missing" ] && return 0
    say "Installing:$missing"
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}

# The installed version of a package, or else the one apt would install.
package_version() { # PACKAGE
    dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' "$1" 2>/dev/null | awk '$1 == "ii" { print $2 }' | grep . \
        || LC_ALL=C apt-cache policy "$1" 2>/dev/null | awk '$1 == "Candidate:" && $2 != "(none)" { print $2 }'
}

# Stops, naming each one, if the system's CMake or Qt is too old for the build files.
check_versions() {
    too_old=""
    for requirement in "cmake $MINIMUM_CMAKE CMake" "qt6-base-dev $MINIMUM_QT Qt"; do
        set -- $requirement
        version=$(package_version "$1" || true)
        dpkg --compare-versions "${version:-0}" ge "$2" \
            || too_old="$too_old
  $3 $2 or newer (package $1: ${version:-not available})"
    done
    [ -z "$too_old" ] && return 0
    say "Слишком старые или недоступные версии:$too_old"
    say "Too old or not available:$too_old"
    exit 1
}

# The build variants are CMake's presets (CMakePresets.json): program (build/),
# test (build/ with the tests), sanitize (build-sanitize/), clang (build-clang/).
# The presets read WARNINGS_AS_ERRORS; builds and tests run JOBS at a time.
export CMAKE_BUILD_PARALLEL_LEVEL=$JOBS CTEST_PARALLEL_LEVEL=$JOBS
build() { # PRESET
    cmake --preset "$1"
    cmake --build --preset "$1"
}

case "${1:-}" in
run)
    install_packages $BUILD_PACKAGES
    build program
    exec build/ui/trevalon-calc
    ;;
test)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES
    status=0
    cmake --workflow --preset test || status=$?
    # A test that skips where it is not expected to fails the run too.
    tools/test-harness/check-skips.sh build/test-results.xml || status=1
    exit "$status"
    ;;
sanitize)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES
    cmake --workflow --preset sanitize
    ;;
clang)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES clang
    cmake --workflow --preset clang
    ;;
windows)
    install_packages $WINDOWS_PACKAGES $BUILD_PACKAGES
    JOBS=$JOBS tools/release/download.sh windows
    ;;
windows-qt)
    install_packages $WINDOWS_QT_PACKAGES
    case ${2:-} in
    "") exec tools/release/build-qt.sh windows "${QT_JOBS:-$JOBS}" >/dev/null ;;
    install) ;;
    *) say "usage: $0 windows-qt [install]"; exit 2 ;;
    esac
    ;;
windows-uia)
    # What a Windows screen reader reads of the program built by `windows`,
    # under Debian 13's wine (tools/windows/uia-test.sh).
    program=build-windows/program/trevalon-calc.exe
    [ -f "$program" ] || { say "$program not built: run $0 windows first"; exit 1; }
    install_packages debootstrap
    exec tools/release/debian-system.sh --share "$PWD" trixie "$PWD/tools/windows/uia-test.sh" "$PWD/$program"
    ;;
linux)
    case ${2:-} in
    "") install_packages $LINUX_PACKAGES ;;
    test) install_packages $LINUX_PACKAGES $LINUX_TEST_PACKAGES ;;
    measure) install_packages $LINUX_PACKAGES xvfb ;; # what ./build.sh bench runs, once it has built build/
    *) say "usage: $0 linux [test]"; exit 2 ;;
    esac
    JOBS=$JOBS exec tools/release/download.sh linux ${2:+--$2}
    ;;
web)
    if dpkg --compare-versions "$(package_version qt6-base-dev || echo 0)" ge "$MINIMUM_WEB_QT" 2>/dev/null; then
        install_packages $WEB_PACKAGES $WEB_BROWSER_PACKAGES
    else
        install_packages debootstrap $WEB_BROWSER_PACKAGES
    fi
    exec tools/web/build-site.sh "${2:-}"
    ;;
web-build)
    # What `web` runs in the Debian 13 system: the site built, nothing run.
    install_packages $WEB_PACKAGES
    exec tools/web/build-site.sh --build
    ;;
web-qt)
    # Where `web` builds it: here, or in the Debian 13 system.
    if dpkg --compare-versions "$(package_version qt6-base-dev || echo 0)" ge "$MINIMUM_WEB_QT" 2>/dev/null; then
        install_packages $WEB_PACKAGES
    else
        install_packages debootstrap
    fi
    exec tools/web/build-site.sh qt
    ;;
debian)
    # The test command above in a fresh clone inside a minimal system of that
    # release (tools/release/debian-system.sh: made where absent, cached after).
    [ -n "${2:-}" ] || { say "usage: $0 debian RELEASE (12, 13, testing, ...)"; exit 2; }
    install_packages debootstrap
    exec tools/release/debian-system.sh --clone "$2" ./build.sh test
    ;;
fresh)
    # A throwaway cache holds the new system; inside it, the commands' own
    # cache starts empty too.
    case ${2:-} in
    "") commands=("./build.sh web test" "./build.sh windows") ;;
    ci) commands=("bash .ci/run") ;;
    *) say "usage: $0 fresh [ci]"; exit 2 ;;
    esac
    install_packages debootstrap
    fresh_cache=$(mktemp -d "${TMPDIR:-/tmp}/trevalon-fresh.XXXXXX")
    status=0
    # shellcheck disable=SC2016 # expanded in the system
    TREVALON_CACHE=$fresh_cache tools/release/debian-system.sh --clone bookworm /bin/bash -c '
        for command in "$@"; do
            start=$SECONDS
            $command || { echo "fresh Debian 12: $command failed" >&2; exit 1; }
            echo "fresh Debian 12: $command took $((SECONDS - start)) s" >&2
        done' fresh "${commands[@]}" || status=$?
    rm -rf "$fresh_cache"
    exit "$status"
    ;;
extra)
    # What CI has no time for on a small machine, in this order.
    "$0" sanitize
    "$0" debian testing
    "$0" clang
    "$0" fuzz
    ;;
fuzz)
    install_packages $FUZZ_PACKAGES
    cmake -S estimate -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DESTIMATE_FUZZER=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        $WARNINGS
    cmake --build build-fuzz -j "$JOBS" --target estimate_fuzzer
    mkdir -p build-fuzz/corpus
    # Seeds: flags, variant, then the four number fields split at '|'.
    printf '\377\177\002010|20|30|4' >build-fuzz/corpus/everything
    printf '\000\044\000 -5|+7|2147483648|99999999999' >build-fuzz/corpus/signs-and-limits
    printf '\000\034\005\302\2405|12\271|  \t8|-' >build-fuzz/corpus/high-bytes
    build-fuzz/estimate_fuzzer -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -print_final_stats=1 \
        build-fuzz/corpus
    ;;
bench)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES $BENCH_PACKAGES
    build test
    build/estimate/estimate_bench
    build/ui/bench/calculate_bench
    tools/test-harness/with-xvfb.sh ui/bench/startup.sh build "${TRIPLES:-61}"
    # The Linux download against the packaged build, and the Windows
    # program under wine and the web page, each against its one-label window.
    "$0" linux measure
    install_packages $WINDOWS_PACKAGES
    JOBS=$JOBS tools/release/download.sh windows --measure
    "$0" web measure
    ;;
package)
    install_packages $BUILD_PACKAGES dpkg-dev file
    build program
    (cd build && cpack -G DEB)
    ;;
screenshot)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES imagemagick
    cmake --preset test
    cmake --build --preset test -j "$JOBS" --target trevalon-calc picture_check
    tools/test-harness/with-xvfb.sh tools/test-harness/screenshot.sh build/ui/trevalon-calc docs/screenshot.png
    XVFB_SCREEN=1600x1400 tools/test-harness/with-xvfb.sh tools/test-harness/window-pictures.sh build/ui/trevalon-calc build/pictures \
        build/ui/tests/picture_check
    XVFB_SCREEN=1280x1024 tools/test-harness/with-xvfb.sh tools/test-harness/screenshot.sh build/ui/trevalon-calc build/screenshot-2x.png 2
    XVFB_SCREEN=1024x768 tools/test-harness/with-xvfb.sh tools/test-harness/screenshot.sh build/ui/trevalon-calc build/screenshot-2x-small.png 2
    XVFB_SCREEN=1366x768 tools/test-harness/with-xvfb.sh tools/test-harness/screenshot.sh build/ui/trevalon-calc build/screenshot-2x-1366x768.png 2
    tools/test-harness/with-weston.sh tools/test-harness/screenshot-wayland.sh build/ui/trevalon-calc build/screenshot-wayland.png
    tools/test-harness/with-xvfb.sh ui/tests/wayland_maximise.sh build/ui/trevalon-calc "$(qtpaths6 --query QT_INSTALL_PLUGINS)" \
        build/screenshot-wayland-maximise.png
    ;;
*)
    say "usage: $0 run|test|sanitize|clang|windows|windows-qt [install]|windows-uia|linux [test]|web [test|serve|measure]|web-build|web-qt|debian RELEASE|fresh [ci]|extra|fuzz|bench|package|screenshot"
    exit 2
    ;;
esac
