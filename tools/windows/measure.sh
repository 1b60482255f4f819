#!/bin/bash
# SPDX-License-Identifier: MIT
# The Windows program against the least any Qt window that shows words costs
# (the one-label window, built the same way): the time from start to the
# mapped window under wine, as medians of RUNS (11) alternating pairs, and
# the size of the zip against a zip of that window with the same licences and
# readme. Printed, never judged here: the goals are 1.06 and 1.10.
# Usage: with-xvfb.sh measure.sh PROGRAM.exe ONE_LABEL.exe PROGRAM.zip OUT
# shellcheck disable=SC2016 # the quoted dollars are awk's fields
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
calc=$1
one_label=$2
zip=$3
out=$4
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
require() { command -v "$1" >/dev/null || { echo "measure: $1 missing" >&2; exit 1; }; }
require wine

map_time=$out/map_time
if ! [ "$map_time" -nt "$root/ui/bench/map_time.cpp" ]; then
    g++ -O2 -std=c++20 -o "$map_time" "$root/ui/bench/map_time.cpp" -lxcb
fi
# map_time starts a program without arguments: one script for each.
printf '#!/bin/sh\nexec wine "%s"\n' "$calc" >"$work/calc"
printf '#!/bin/sh\nexec wine "%s"\n' "$one_label" >"$work/one_label"
chmod +x "$work/calc" "$work/one_label"
# One wine server for all the runs, as on Windows the system is up already.
wineserver -p
source "$here/../test-harness/bench.sh"
rounds "$work/pairs" "${RUNS:-11}" "$map_time" -- "$work/calc" "$work/one_label"
read -r calc_ms _ <<<"$(quantiles '$1' "$work/pairs")"
read -r one_label_ms _ <<<"$(quantiles '$3' "$work/pairs")"

# The one-label window's zip: the same folder with that window in place of
# the program, compressed as CPack compressed the program's.
stage=$work/stage/one-label
mkdir -p "$stage"
unzip -q "$zip" -d "$work/unzipped"
cp "$work"/unzipped/*/*.txt "$stage/"
x86_64-w64-mingw32-strip -o "$stage/one-label.exe" "$one_label"
(cd "$work/stage" && cmake -E tar cf "$work/one-label.zip" --format=zip one-label)
zip_bytes=$(stat -c %s "$zip")
one_label_bytes=$(stat -c %s "$work/one-label.zip")

awk -v c="$calc_ms" -v o="$one_label_ms" -v cz="$zip_bytes" -v oz="$one_label_bytes" -v runs="${RUNS:-11}" 'BEGIN {
    printf "time to the mapped window under wine, median of %d: program %.0f ms, one-label window %.0f ms, ratio %.3f (goal 1.06 or less)\n", runs, c, o, c / o
    printf "zip: program %.2f MB, one-label window %.2f MB, ratio %.3f (goal 1.10 or less)\n", cz / 1e6, oz / 1e6, cz / oz
}'
