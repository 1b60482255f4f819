#!/bin/sh
# Sets up, builds and runs the calculator on Debian or Ubuntu.
#   ./build.sh run          install what is missing, build, start the calculator
#   ./build.sh test         install what is missing, build, run every test
#   ./build.sh sanitize     every test again, built with AddressSanitizer and UBSan
#   ./build.sh fuzz         the libFuzzer target for a while (FUZZ_SECONDS, 60)
#   ./build.sh bench        the benchmarks: estimate, Calculate, start-up (TRIPLES, 61)
#   ./build.sh package      build the Debian package into build/
#   ./build.sh screenshot   remake docs/screenshot.png under Xvfb; pictures at twice the scale under
#                           openbox and under weston into build/
set -eu
cd "$(dirname "$0")"

JOBS=$(nproc 2>/dev/null || echo 2)

# What building needs, and what the tests need on top.
BUILD_PACKAGES="cmake make g++ pkg-config qt6-base-dev libqt6opengl6-dev qt6-tools-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev librsvg2-bin fonts-liberation"
TEST_PACKAGES="xvfb xdotool xclip x11-utils openbox fonts-dejavu-core desktop-file-utils appstream dpkg-dev file
    valgrind qt6-wayland weston dbus-daemon at-spi2-core libglib2.0-bin"
FUZZ_PACKAGES="cmake make clang libclang-rt-dev libgtest-dev"
BENCH_PACKAGES="libxcb1-dev"
# The plug-ins test (GTK theme, ibus on a private session bus) and the
# screen reader test (AT-SPI).
TEST_PACKAGES="$TEST_PACKAGES qt6-gtk-platformtheme ibus libglib2.0-bin dbus-daemon python3-pyatspi at-spi2-core"

say() { printf '%s\n' "$*" >&2; }

install_packages() {
    if ! [ -r /etc/os-release ] || ! grep -Eq '^(ID|ID_LIKE)=.*(debian|ubuntu)' /etc/os-release; then
        say "Автоматическая установка работает только в Debian и Ubuntu."
        say "Automatic set-up supports Debian and Ubuntu only. Install these packages' equivalents by hand,"
        say "then build with: cmake -S . -B build && cmake --build build"
        say "  $*"
        exit 1
    fi
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    say "Installing:$missing"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { say "Need root or sudo to install:$missing"; exit 1; }
        sudo=sudo
    fi
    $sudo apt-get update
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}

build() { # DIRECTORY [CMAKE OPTION...]
    directory=$1
    shift
    cmake -S . -B "$directory" "$@"
    cmake --build "$directory" -j "$JOBS"
}

case "${1:-}" in
run)
    install_packages $BUILD_PACKAGES
    cmake -S . -B build
    cmake --build build -j "$JOBS" --target trevalon-calc
    exec build/ui/trevalon-calc
    ;;
test)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES
    build build
    ctest --test-dir build -j "$JOBS" --output-on-failure
    ;;
sanitize)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES
    build build-sanitize -DSANITIZE=ON
    LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize -j "$JOBS" --output-on-failure
    ;;
fuzz)
    install_packages $FUZZ_PACKAGES
    cmake -S estimate -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DESTIMATE_FUZZER=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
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
    build build
    build/estimate/estimate_bench
    build/ui/bench/calculate_bench
    tools/with-xvfb.sh ui/bench/startup.sh build "${TRIPLES:-${PAIRS:-61}}"
    ;;
package)
    install_packages $BUILD_PACKAGES dpkg-dev file
    build build
    (cd build && cpack -G DEB)
    ;;
screenshot)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES imagemagick
    cmake -S . -B build
    cmake --build build -j "$JOBS" --target trevalon-calc
    tools/with-xvfb.sh tools/screenshot.sh build/ui/trevalon-calc docs/screenshot.png
    XVFB_SCREEN=1280x1024 tools/with-xvfb.sh tools/screenshot.sh build/ui/trevalon-calc build/screenshot-2x.png 2
    tools/with-weston.sh tools/screenshot-wayland.sh build/ui/trevalon-calc build/screenshot-wayland.png
    ;;
*)
    say "usage: $0 run|test|sanitize|fuzz|bench|package|screenshot"
    exit 2
    ;;
esac
