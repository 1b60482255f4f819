#!/bin/sh
# Sets up, builds and runs the calculator on Debian or Ubuntu.
#   ./build.sh run    install what is missing, build, start the calculator
#   ./build.sh test   install what is missing, build, run every test
#   ./build.sh screenshot   remake docs/screenshot.png under Xvfb
set -eu
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
JOBS=$(nproc 2>/dev/null || echo 2)

# What building needs, and what the tests need on top.
BUILD_PACKAGES="cmake make g++ pkg-config qt6-base-dev libqt6opengl6-dev qt6-tools-dev qt6-translations-l10n libgtest-dev libbenchmark-dev librsvg2-bin fonts-liberation"
TEST_PACKAGES="xvfb xdotool xclip x11-utils openbox fonts-dejavu-core desktop-file-utils appstream dpkg-dev file valgrind"

say() { printf '%s\n' "$*" >&2; }

install_packages() {
    if ! [ -r /etc/os-release ] || ! grep -Eq '^(ID|ID_LIKE)=.*(debian|ubuntu)' /etc/os-release; then
        say "Автоматическая установка работает только в Debian и Ubuntu."
        say "Automatic set-up supports Debian and Ubuntu only. Install these packages' equivalents by hand,"
        say "then build with: cmake -S . -B $BUILD_DIR && cmake --build $BUILD_DIR"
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

configure() {
    cmake -S . -B "$BUILD_DIR" "$@"
}

case "${1:-}" in
run)
    install_packages $BUILD_PACKAGES
    configure
    cmake --build "$BUILD_DIR" -j "$JOBS" --target trevalon-calc
    exec "$BUILD_DIR/ui/trevalon-calc"
    ;;
test)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES
    configure
    cmake --build "$BUILD_DIR" -j "$JOBS"
    ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure
    ;;
screenshot)
    install_packages $BUILD_PACKAGES $TEST_PACKAGES imagemagick
    configure
    cmake --build "$BUILD_DIR" -j "$JOBS" --target trevalon-calc
    tools/with-xvfb.sh tools/screenshot.sh "$BUILD_DIR/ui/trevalon-calc" docs/screenshot.png
    ;;
*)
    say "usage: $0 run|test|screenshot"
    exit 2
    ;;
esac
