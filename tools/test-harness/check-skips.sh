#!/bin/bash
# SPDX-License-Identifier: MIT
# Fails, naming each test and the reason it gave, when a test skipped that
# tools/test-harness/expected-skips does not expect to skip on this system; lists the
# expected skips it saw. Reads ctest's JUnit report (--output-junit).
# Usage: check-skips.sh JUNIT_FILE (EXPECTED_SKIPS and OS_RELEASE name other
# files than tools/test-harness/expected-skips and /etc/os-release)
set -eu
source "$(dirname "$0")/../stop-message.sh"
report=$1
expected=${EXPECTED_SKIPS:-$(dirname "$0")/expected-skips}
[ -r "$report" ] || { echo "check-skips: no test report $report" >&2; exit 1; }
system=unknown:unknown
os_release=${OS_RELEASE:-/etc/os-release}
if [ -r "$os_release" ]; then
    # shellcheck disable=SC1090 # the system's own file, or a test's stand-in
    system=$(. "$os_release" && echo "${ID:-unknown}:${VERSION_CODENAME:-unknown}")
fi

# "NAME<TAB>REASON" for each skipped test: the line its output starts with
# SKIP: (the scripts), or GoogleTest's skip message, or nothing.
skipped=$(awk '
    /<testcase / { match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7); skip = 0; reason = "" }
    /<skipped/ { skip = 1 }
    /<system-out>/ { out = 1 }
    out && reason == "" && /SKIP: / { reason = $0; sub(/.*SKIP: /, "", reason) }
    out && reason == "" && /Skipped$/ { getline; reason = $0 }
    /<\/system-out>/ { out = 0 }
    /<\/testcase>/ && skip { printf "%s\t%s\n", name, reason == "" ? "(no reason given)" : reason }
' "$report")
[ -n "$skipped" ] || exit 0

unexpected=""
tab=$(printf '\t')
while IFS="$tab" read -r name reason; do
    allowed=""
    while read -r test where why; do
        case $test in '#'* | '') continue ;; esac
        [ "$test" = "$name" ] || continue
        # shellcheck disable=SC2254 # the pattern is the list's
        case $system in $where) allowed=$why ;; esac
    done <"$expected"
    if [ -n "$allowed" ]; then
        echo "expected skip: $name: $reason ($allowed)"
    else
        unexpected="$unexpected
  $name: $reason"
    fi
done <<EOF_SKIPPED
$skipped
EOF_SKIPPED
[ -z "$unexpected" ] && exit 0
echo "FAIL: skipped on $system, not expected in tools/test-harness/expected-skips:$unexpected" >&2
exit 1
