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

measure() { # PROGRAM: "<ms> <KiB>"
    "$map_time" "$1" 2>"$work/stderr" || { tail -n 3 "$work/stderr" >&2; exit 1; }
}
for program in "$calc" "$packaged" "$one_label"; do # the caches warmed once, for all alike
    measure "$program" >/dev/null
done
for _ in $(seq "$triples"); do
    echo "$(measure "$calc") $(measure "$packaged") $(measure "$one_label")" >>"$work/triples"
done

quantiles() { # AWK_EXPRESSION: over the triples, median, 25th and 75th percentile
    awk "{ print $1 }" "$work/triples" | sort -g | awk '
        { v[NR] = $1 }
        function at(p,  h, i) { h = (NR - 1) * p + 1; i = int(h); return v[i] + (h - i) * (v[i + 1] - v[i]) }
        END { printf "%.4g %.4g %.4g\n", at(0.5), at(0.25), at(0.75) }'
}
row() { # LABEL SCALE QUANTILES... (three for each of the three programs)
    awk -v label="$1" -v scale="$2" 'BEGIN {
        printf "%-24s", label
        for (i = 3; i < ARGC; i += 3)
            printf "%-26s", sprintf("%.1f (%.1f-%.1f)", ARGV[i] / scale, ARGV[i + 1] / scale, ARGV[i + 2] / scale)
        printf "\n"
    }' "$@"
}
ratio() { # LABEL AWK_EXPRESSION CALC FLOOR GOAL
    read -r -a within <<<"$(quantiles "$2")"
    awk -v label="$1" -v c="$3" -v f="$4" -v goal="$5" -v low="${within[1]}" -v high="${within[2]}" 'BEGIN {
        r = c / f
        printf "  %-40s %.3f, within triples %.3f-%.3f   goal: at most %.2f, %s\n", label, r, low, high, goal,
            (r <= goal) ? "met" : "NOT MET"
    }'
}
read -r -a calc_ms <<<"$(quantiles '$1')"
read -r -a packaged_ms <<<"$(quantiles '$3')"
read -r -a one_label_ms <<<"$(quantiles '$5')"
read -r -a calc_kib <<<"$(quantiles '$2')"
read -r -a packaged_kib <<<"$(quantiles '$4')"
read -r -a one_label_kib <<<"$(quantiles '$6')"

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
