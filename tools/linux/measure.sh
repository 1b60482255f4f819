#!/bin/bash
# SPDX-License-Identifier: MIT
# The Linux download's program against the packaged build (the same program
# linked against the system's Qt, as the Debian package holds it) and
# against the least any Qt window that shows words costs (the one-label
# window, built the same static way), on the same X server: the three
# started in turn, TRIPLES (61) times, so that a change in the machine's
# load falls on all alike; for each run the time from process start to the
# mapped window and the peak resident memory once idle (map_time). Printed
# as medians with their interquartile ranges, the ratios beside their goals
# (0.75 of the packaged build, 1.06 of the one-label window); and the
# archive's size, with xz. Printed, never judged here.
# Usage: with-xvfb.sh measure.sh PROGRAM PACKAGED_PROGRAM ONE_LABEL MAP_TIME ARCHIVE [TRIPLES]
# shellcheck disable=SC2016 # the quoted dollars are awk's fields
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
calc=$1 packaged=$2 one_label=$3 map_time=$4 archive=$5 triples=${6:-61}
for program in "$calc" "$packaged" "$one_label" "$map_time"; do
    [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../test-harness/bench.sh"
rounds "$work/triples" "$triples" "$map_time" -- "$calc" "$packaged" "$one_label"

row() { # LABEL SCALE QUANTILES... (five for each of the three programs, the first three shown)
    awk -v label="$1" -v scale="$2" 'BEGIN {
        printf "%-24s", label
        for (i = 3; i < ARGC; i += 5)
            printf "%-26s", sprintf("%.1f (%.1f-%.1f)", ARGV[i] / scale, ARGV[i + 1] / scale, ARGV[i + 2] / scale)
        printf "\n"
    }' "$@"
}
ratio() { # LABEL AWK_EXPRESSION CALC FLOOR GOAL
    read -r -a within <<<"$(quantiles "$2" "$work/triples")"
    awk -v label="$1" -v c="$3" -v f="$4" -v goal="$5" -v low="${within[1]}" -v high="${within[2]}" 'BEGIN {
        r = c / f
        printf "  %-40s %.3f, within triples %.3f-%.3f   goal: at most %.2f, %s\n", label, r, low, high, goal,
            (r <= goal) ? "met" : "NOT MET"
    }'
}
read -r -a calc_ms <<<"$(quantiles '$1' "$work/triples")"
read -r -a packaged_ms <<<"$(quantiles '$3' "$work/triples")"
read -r -a one_label_ms <<<"$(quantiles '$5' "$work/triples")"
read -r -a calc_kib <<<"$(quantiles '$2' "$work/triples")"
read -r -a packaged_kib <<<"$(quantiles '$4' "$work/triples")"
read -r -a one_label_kib <<<"$(quantiles '$6' "$work/triples")"

echo "the Linux download under Xvfb, $triples alternating triples: median (interquartile range)"
printf '%-24s%-26s%-26s%-26s\n' "" "download (static Qt)" "packaged build" "one-label, static"
row "start to mapped, ms" 1 "${calc_ms[@]}" "${packaged_ms[@]}" "${one_label_ms[@]}"
row "peak memory idle, MiB" 1024 "${calc_kib[@]}" "${packaged_kib[@]}" "${one_label_kib[@]}"
ratio "start to mapped, to the packaged build" '$1 / $3' "${calc_ms[0]}" "${packaged_ms[0]}" 0.75
ratio "start to mapped, to the one-label window" '$1 / $5' "${calc_ms[0]}" "${one_label_ms[0]}" 1.06
ratio "peak memory, to the packaged build" '$2 / $4' "${calc_kib[0]}" "${packaged_kib[0]}" 1.00
awk -v a="$(stat -c %s "$archive")" -v p="$(stat -c %s "$calc")" 'BEGIN {
    printf "size: the program %.2f MB, the archive with xz %.2f MB   goal: at most 6 MB, %s\n",
        p / 1e6, a / 1e6, (a <= 6e6) ? "met" : "NOT MET"
}'
echo "took ${SECONDS} s"
