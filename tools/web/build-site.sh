#!/bin/bash
# SPDX-License-Identifier: MIT
# The calculator as a web site: Qt for the web (built once, cached), the
# program, its page, and the site under build-web/site; the one-label window
# and the test build beside it; the program's and Qt's sources beside them.
# Qt for the web is built from the source of the system's own Qt, which must
# be 6.8 or newer (its web platform has the accessibility layer): on an
# older system (Debian 12) Qt and the site are built in a Debian 13 system
# (tools/release/debian-system.sh, which needs root), with this folder and
# the cache at their own paths there, and the rest runs here. Then, by the
# first argument:
#   (none)  nothing more
#   test    runs the browser tests
#   measure measures the site against the one-label window
#   serve   serves the site on 127.0.0.1 and prints the address
#   qt      builds only Qt for the web (into the cache)
#   --build builds only, here (what the Debian 13 system runs)
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
. tools/web/env.sh
jobs=${JOBS:-$(nproc)}
out=build-web
minimum_qt=${MINIMUM_WEB_QT:?run by build.sh, which reads it from CMakeLists.txt}

build() {
    local prefix qt_source start
    prefix=$(tools/release/build-qt.sh web)
    qt_source=$(tools/release/fetch-qt-source.sh "$CACHE/qt-source")
    web_emsdk_layout
    start=$(date +%s)
    mkdir -p "$out"
    # CMake keeps the toolchain, and so the Qt, an existing build folder
    # was made with: another Qt (its options changed) needs a fresh one.
    if [ "$(cat "$out/cmake/.qt-prefix" 2>/dev/null)" != "$prefix" ]; then
        rm -rf "$out/cmake"
        mkdir -p "$out/cmake"
        echo "$prefix" >"$out/cmake/.qt-prefix"
    fi
    # Debian's patches to Qt's CMake files (enable_skip_plugins.patch) leave
    # plugins out unless asked for: a static program needs its platform's.
    "$prefix/bin/qt-cmake" -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel -DWEB_TESTING=ON \
        -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        -DWEB_SITES_DIR="$root/$out" -DWEB_QT_SOURCE="$qt_source" \
        ${WARNINGS_AS_ERRORS:+-DCMAKE_COMPILE_WARNING_AS_ERROR=$WARNINGS_AS_ERRORS} >"$out.log" 2>&1 \
        || { tail -n 30 "$out.log" >&2; exit 1; }
    rm -f "$out.log"
    cmake --build "$out/cmake" -j "$jobs"
    echo "program built in $(($(date +%s) - start)) s" >&2
    # For the steps that follow outside the system it was built in.
    echo "$qt_source" >"$out/qt-source"
}

if [ "${1:-}" = --build ]; then
    build
    exit 0
fi
qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if dpkg --compare-versions "${qt#*:}" ge "$minimum_qt" 2>/dev/null; then
    if [ "${1:-}" = qt ]; then
        tools/release/build-qt.sh web >/dev/null
        exit 0
    fi
    build
else
    echo "Qt ${qt:-(none)} here is older than $minimum_qt: $([ "${1:-}" = qt ] && echo "Qt for the web is" \
        || echo "Qt for the web and the site are") built in Debian 13" >&2
    [ "$(id -u)" -eq 0 ] || { echo "$0: building in a Debian 13 system needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
    mkdir -p "$CACHE"
    start=$(date +%s)
    # The system's own package lists and apt settings: build.sh installs
    # there what the build needs, then builds.
    tools/release/debian-system.sh --share "$root" --share "$CACHE" trixie /usr/bin/env TREVALON_CACHE="$CACHE" \
        JOBS="$jobs" ${QT_JOBS:+QT_JOBS=$QT_JOBS} ${WARNINGS_AS_ERRORS:+WARNINGS_AS_ERRORS=$WARNINGS_AS_ERRORS} \
        "$root/build.sh" "$([ "${1:-}" = qt ] && echo web-qt || echo web-build)"
    echo "built in Debian 13 in $(($(date +%s) - start)) s" >&2
    [ "${1:-}" != qt ] || exit 0
fi
qt_source=$(cat "$out/qt-source")

# The corresponding source beside the site, as its licences/SOURCES.txt names it.
tools/release/release-sources.sh "$out" "$qt_source"
echo "site: $out/site" >&2

case "${1:-}" in
"") ;;
measure) /usr/bin/python3 tools/web/measure.py "$out/site" "$out/label-site" ;;
test)
    ctest --test-dir "$out/cmake/web" -L web --output-on-failure ;;
serve) exec /usr/bin/python3 tools/web/serve.py "$out/site" "${PORT:-8080}" ;;
*) echo "usage: $0 [test|serve|measure]" >&2; exit 2 ;;
esac
