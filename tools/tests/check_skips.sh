#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/test-harness/check-skips.sh on small ctest reports: a skip passes only where the
# list expects it on this system, and the reason the test gave is named.
# Usage: check_skips.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
check=$1/tools/test-harness/check-skips.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../test-harness/harness.sh"
printf 'ID=debian\nVERSION_CODENAME=trixie\n' >"$work/os-release"
export OS_RELEASE=$work/os-release EXPECTED_SKIPS=$work/expected

testcase() { # NAME STATUS OUTPUT
    printf '\t<testcase name="%s" classname="%s" time="0.1" status="%s">\n' "$1" "$1" "$2"
    [ "$2" = notrun ] && printf '\t\t<skipped message="SKIP_RETURN_CODE=77"/>\n'
    printf '\t\t<system-out>%s\n</system-out>\n\t</testcase>\n' "$3"
}
report() { { echo '<testsuite name="t">'; "$@"; echo '</testsuite>'; } >"$work/report.xml"; }
script_skip() { testcase passing run "ok"; testcase wayland_window notrun "SKIP: no Qt Wayland platform plug-in"; }
gtest_skip() { testcase Stress.Memory notrun "$(printf 'x.cpp:73: Skipped\nresident memory not measurable here')"; }
silent_skip() { testcase plugins notrun ""; }
no_skip() { testcase passing run "ok"; }

# report, expected list, exit code, what the output must say
cases=(
    "no_skip|# none|0|"
    "script_skip|# none|1|wayland_window: no Qt Wayland platform plug-in"
    "script_skip|wayland_window debian:trixie no compositor here|0|expected skip: wayland_window"
    "script_skip|wayland_window debian:bookworm only there|1|wayland_window: no Qt Wayland"
    "script_skip|wayland_window * anywhere|0|expected skip"
    "gtest_skip|# none|1|Stress.Memory: resident memory not measurable here"
    "silent_skip|# none|1|plugins: (no reason given)"
)
for case in "${cases[@]}"; do
    IFS='|' read -r fixture expected code said <<<"$case"
    report "$fixture"
    printf '%s\n' "$expected" >"$work/expected"
    status=0
    output=$("$check" "$work/report.xml" 2>&1) || status=$?
    [ "$status" = "$code" ] || fail "$fixture with '$expected': exit $status, not $code: $output"
    grep -qF -- "$said" <<<"$output" || fail "$fixture with '$expected' does not say '$said': $output"
done
echo "check-skips: ${#cases[@]} cases"
