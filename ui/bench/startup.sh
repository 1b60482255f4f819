#!/bin/bash
# Start-up against the toolkit's floor: the calculator and a minimal Qt
# window, started in turn, PAIRS times each, on the same X server. For each,
# the time from process start to its window being mapped and the peak
# resident memory once idle; prints the medians and their ratios.
# Usage: with-xvfb.sh startup.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=$1
pairs=${2:-15}
calc=$build/ui/trevalon-calc
floor=$build/ui/bench/minimal_window
map_time=$build/ui/bench/map_time
for program in "$calc" "$floor" "$map_time"; do
    [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
"$map_time" "$calc" >/dev/null 2>&1 # warm the caches once, for both alike
"$map_time" "$floor" >/dev/null 2>&1
for _ in $(seq "$pairs"); do
    echo "calc $("$map_time" "$calc" 2>/dev/null)" >>"$results"
    echo "floor $("$map_time" "$floor" 2>/dev/null)" >>"$results"
done

median() { # NAME COLUMN
    awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$results" | sort -g \
        | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
calc_ms=$(median calc 2); floor_ms=$(median floor 2)
calc_kib=$(median calc 3); floor_kib=$(median floor 3)
awk -v pairs="$pairs" -v cm="$calc_ms" -v fm="$floor_ms" -v ck="$calc_kib" -v fk="$floor_kib" 'BEGIN {
    printf "medians of %d alternating pairs under Xvfb\n", pairs
    printf "  start to mapped window: calculator %.1f ms, minimal Qt window %.1f ms, ratio %.2f (goal: at most 1.10)\n", cm, fm, cm / fm
    printf "  peak memory once idle:  calculator %d KiB, minimal Qt window %d KiB, ratio %.2f (goal: at most 1.10)\n", ck, fk, ck / fk
}'
