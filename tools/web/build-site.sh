#!/bin/bash
# SPDX-License-Identifier: MIT
# The calculator as a web site: Qt for the web (built once, cached), the
# program, its page, and the site under build-web/site; the one-label window
# and the test build beside it; the program's and Qt's sources beside them. Then, by the first argument:
#   (none)  measures the site against the one-label window
#   test    runs the browser tests
#   serve   serves the site on 127.0.0.1 and prints the address
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
. tools/web/env.sh
jobs=${JOBS:-$(nproc)}
out=build-web

prefix=$(tools/web/build-qt.sh)
qt_source=$(tools/release/fetch-qt-source.sh "$CACHE/qt-source")
web_emsdk_layout
start=$(date +%s)
"$prefix/bin/qt-cmake" -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel -DWEB_TESTING=ON \
    -DWEB_SITES_DIR="$root/$out" -DWEB_QT_SOURCE="$qt_source" \
    ${WARNINGS_AS_ERRORS:+-DCMAKE_COMPILE_WARNING_AS_ERROR=$WARNINGS_AS_ERRORS} >"$out.log" 2>&1 \
    || { tail -n 30 "$out.log" >&2; exit 1; }
rm -f "$out.log"
cmake --build "$out/cmake" -j "$jobs"
echo "program built in $(($(date +%s) - start)) s" >&2

# The corresponding source beside the site, as its licences/SOURCES.txt names it.
tools/release/release-sources.sh "$out" "$qt_source"
echo "site: $out/site" >&2

case "${1:-}" in
"") /usr/bin/python3 tools/web/measure.py "$out/site" "$out/label-site" ;;
test)
    ctest --test-dir "$out/cmake/web" -L web --output-on-failure ;;
serve) exec /usr/bin/python3 tools/web/serve.py "$out/site" "${PORT:-8080}" ;;
*) echo "usage: $0 [test|serve]" >&2; exit 2 ;;
esac
