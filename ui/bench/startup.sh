#!/bin/bash
# SPDX-License-Identifier: MIT
# Start-up of the calculator against two floors on the same X server: the
# one-label window (what any Qt window that shows words costs) and the
# nine-kinds window (one control of each kind the calculator is made of, with
# its fonts: what this design can reach).
#
# Timing: the three are started in turn, TRIPLES times, so that a change in
# the machine's load falls on all three alike. For each run, the time from
# process start to the window being mapped and the peak resident memory once
# idle (map_time); printed as medians with their interquartile range and
# 10th-90th percentiles, and the ratios of the medians beside the goals, with
# the interquartile range of the ratio within each triple.
#
# As a user sees it: the calculator and the one-label window again, in
# turn, TRIPLES times each, under a window manager (openbox), timed until
# the window manager maps the frame of the program's window, which is when
# the window appears. That time has parts no program's own count shows: the
# window manager reading the window's properties (its icon, its fixed size),
# framing and placing it, and the X server's share.
#
# Instructions: each program once more under callgrind, counting from process
# start to the request that maps its window, a figure that does not move
# with the machine's load, and the program's own share of the time to its
# map. Callgrind dumps its counts as the program enters xcb_map_window
# (--dump-before), through which Qt's X11 plug-in asks for the map, once, on
# the GUI thread; the dump is taken inside the program at a fixed point of
# its own run, and nothing in the programs has to change. Asking for a dump
# from outside once the X server reports the map (callgrind_control) would
# not do: the request reaches the program some thousands of instructions
# later, a number that depends on the load. The count still varies by about
# 0.3% between runs, with Qt's X event thread and the event loop's wake-ups:
# the median of CALLGRIND_RUNS (3). The dumps are kept in PROFILE_DIR if it
# is set, for callgrind_annotate.
#
# Usage: with-xvfb.sh startup.sh BUILD_DIR [TRIPLES]
# shellcheck disable=SC2016 # the quoted dollars are awk's fields
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
build=$1
triples=${2:-61}
calc=$build/ui/trevalon-calc
one_label=$build/ui/bench/minimal_window
nine_kinds=$build/ui/bench/nine_kinds_window
map_time=$build/ui/bench/map_time
for program in "$calc" "$one_label" "$nine_kinds" "$map_time"; do
    [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results=$work/triples # per line: ms and KiB of the calculator, the one-label window, the nine-kinds window
framed=$work/framed   # per line: ms of the calculator and the one-label window under a window manager
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"

source "$(dirname "$0")/../../tools/test-harness/bench.sh"

rounds "$results" "$triples" "$map_time" -- "$calc" "$one_label" "$nine_kinds"
if command -v openbox >/dev/null && command -v xprop >/dev/null; then
    start_window_manager
    rounds "$framed" "$triples" "$map_time" --time-only -- "$calc" "$one_label"
    end_processes "$manager"
fi

map_request_instructions() { # PROGRAM NAME: instructions from process start to the request for the map
    local out=$work/$2.callgrind counts=()
    for run in $(seq "${CALLGRIND_RUNS:-3}"); do
        valgrind --tool=callgrind --vgdb=no --callgrind-out-file="$out.$run" \
            --dump-before=xcb_map_window "$1" >/dev/null 2>&1 &
        local valgrind_pid=$!
        # The first dump is complete once its totals, its last line, are written.
        for _ in $(seq 1200); do
            grep -qs '^totals:' "$out.$run.1" && break
            kill -0 "$valgrind_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$valgrind_pid" 2>/dev/null || true
        wait "$valgrind_pid" 2>/dev/null || true
        grep -qs '^totals:' "$out.$run.1" || { echo "no map requested under callgrind: $1" >&2; return 1; }
        counts+=("$(awk '/^totals:/ { print $2 }' "$out.$run.1")")
        if [ -n "${PROFILE_DIR:-}" ]; then
            mkdir -p "$PROFILE_DIR"
            cp "$out.$run.1" "$PROFILE_DIR/$2.$run"
        fi
    done
    printf '%s\n' "${counts[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

read -r -a calc_ms <<<"$(quantiles '$1' "$results")"
read -r -a one_label_ms <<<"$(quantiles '$3' "$results")"
read -r -a nine_kinds_ms <<<"$(quantiles '$5' "$results")"
read -r -a calc_kib <<<"$(quantiles '$2' "$results")"
read -r -a one_label_kib <<<"$(quantiles '$4' "$results")"
read -r -a nine_kinds_kib <<<"$(quantiles '$6' "$results")"
read -r -a ms_to_one_label <<<"$(quantiles '$1 / $3' "$results")"
read -r -a ms_to_nine_kinds <<<"$(quantiles '$1 / $5' "$results")"
read -r -a kib_to_one_label <<<"$(quantiles '$2 / $4' "$results")"
read -r -a kib_to_nine_kinds <<<"$(quantiles '$2 / $6' "$results")"
if [ -s "$framed" ]; then
    read -r -a framed_calc_ms <<<"$(quantiles '$1' "$framed")"
    read -r -a framed_one_label_ms <<<"$(quantiles '$2' "$framed")"
    read -r -a framed_to_one_label <<<"$(quantiles '$1 / $2' "$framed")"
fi

row() { # LABEL SCALE DIGITS QUANTILES... (five for each of the three programs)
    awk -v label="$1" -v scale="$2" -v digits="$3" 'BEGIN {
        f = "%." digits "f"
        printf "%-24s", label
        for (i = 4; i < ARGC; i += 5)
            printf "%-28s", sprintf(f " (" f "-" f "; " f "-" f ")", ARGV[i] / scale, ARGV[i + 1] / scale,
                ARGV[i + 2] / scale, ARGV[i + 3] / scale, ARGV[i + 4] / scale)
        printf "\n"
    }' "$@"
}
ratio() { # LABEL CALC FLOOR GOAL [IQR_LOW IQR_HIGH]
    awk -v label="$1" -v calc="$2" -v floor="$3" -v goal="$4" -v low="${5:-}" -v high="${6:-}" 'BEGIN {
        r = calc / floor
        spread = (low == "") ? "" : sprintf(", within triples %.3f-%.3f", low, high)
        verdict = (goal == "") ? "" : sprintf("   goal: at most %.2f, %s", goal, (r <= goal) ? "met" : "NOT MET")
        printf "  %-34s %.3f%s%s\n", label, r, spread, verdict
    }'
}

echo "start-up under Xvfb, $triples alternating triples: median (interquartile range; 10th-90th percentile)"
printf '%-24s%-28s%-28s%-28s\n' "" "calculator" "one-label window" "nine-kinds window"
row "start to mapped, ms" 1 1 "${calc_ms[@]}" "${one_label_ms[@]}" "${nine_kinds_ms[@]}"
row "peak memory idle, MiB" 1024 1 "${calc_kib[@]}" "${one_label_kib[@]}" "${nine_kinds_kib[@]}"
if [ -s "$framed" ]; then
    row "framed and mapped, ms" 1 1 "${framed_calc_ms[@]}" "${framed_one_label_ms[@]}"
    echo "  (under openbox, in turn with the one-label window: as a user sees it)"
else
    echo "framed and mapped: not measured, openbox or xprop is not installed"
fi
if command -v valgrind >/dev/null; then
    calc_ir=$(map_request_instructions "$calc" calculator)
    one_label_ir=$(map_request_instructions "$one_label" one-label)
    nine_kinds_ir=$(map_request_instructions "$nine_kinds" nine-kinds)
    awk -v runs="${CALLGRIND_RUNS:-3}" -v c="$calc_ir" -v o="$one_label_ir" -v n="$nine_kinds_ir" 'BEGIN {
        printf "%-24s%-28s%-28s%-28s\n", "instructions, millions", sprintf("%.2f", c / 1e6),
            sprintf("%.2f", o / 1e6), sprintf("%.2f", n / 1e6)
        printf "  (callgrind, process start to the request for the map, median of %d runs)\n", runs
    }'
else
    echo "instructions: not counted, valgrind is not installed"
fi

echo "the calculator against the one-label window"
ratio "start to mapped" "${calc_ms[0]}" "${one_label_ms[0]}" 1.06 "${ms_to_one_label[1]}" "${ms_to_one_label[2]}"
[ -s "$framed" ] && ratio "framed and mapped" "${framed_calc_ms[0]}" "${framed_one_label_ms[0]}" 1.06 \
    "${framed_to_one_label[1]}" "${framed_to_one_label[2]}"
ratio "peak memory" "${calc_kib[0]}" "${one_label_kib[0]}" 1.10 "${kib_to_one_label[1]}" "${kib_to_one_label[2]}"
[ -n "${calc_ir:-}" ] && ratio "instructions to the map request" "$calc_ir" "$one_label_ir" ""
echo "the calculator against the nine-kinds window"
ratio "start to mapped" "${calc_ms[0]}" "${nine_kinds_ms[0]}" 1.02 "${ms_to_nine_kinds[1]}" "${ms_to_nine_kinds[2]}"
ratio "peak memory" "${calc_kib[0]}" "${nine_kinds_kib[0]}" 1.02 "${kib_to_nine_kinds[1]}" "${kib_to_nine_kinds[2]}"
[ -n "${calc_ir:-}" ] && ratio "instructions to the map request" "$calc_ir" "$nine_kinds_ir" ""
echo "took ${SECONDS} s"
