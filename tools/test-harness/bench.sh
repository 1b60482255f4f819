# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the start-up benchmarks (ui/bench/startup.sh, tools/linux/measure.sh):
# programs started in turn, so that a change in the machine's load falls on
# all alike, each timed by map_time from process start to its mapped window.

# rounds FILE ROUNDS MAP_TIME... -- PROGRAM...: each program run once to warm
# the caches, then ROUNDS rounds of all of them in turn, one line a round in
# FILE: what MAP_TIME prints of each ("<ms> <KiB>", or "<ms>" with --time-only).
rounds() {
    local file=$1 count=$2 timer=() program line run
    shift 2
    while [ "$1" != -- ]; do timer+=("$1"); shift; done
    shift
    for program; do
        "${timer[@]}" "$program" >/dev/null 2>"$file.stderr" || { tail -n 3 "$file.stderr" >&2; return 1; }
    done
    for _ in $(seq "$count"); do
        line=""
        for program; do
            run=$("${timer[@]}" "$program" 2>"$file.stderr") || { tail -n 3 "$file.stderr" >&2; return 1; }
            line+="${line:+ }$run"
        done
        echo "$line" >>"$file"
    done
    rm -f "$file.stderr"
}

# quantiles AWK_EXPRESSION FILE: over FILE's rounds, the median, 25th, 75th,
# 10th and 90th percentile of the expression.
quantiles() {
    awk "{ print $1 }" "$2" | sort -g | awk '
        { v[NR] = $1 }
        function at(p,  h, i) { h = (NR - 1) * p + 1; i = int(h); return v[i] + (h - i) * (v[i + 1] - v[i]) }
        END { print at(0.5), at(0.25), at(0.75), at(0.1), at(0.9) }'
}
