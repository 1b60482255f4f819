#!/bin/bash
# SPDX-License-Identifier: MIT
# Every shell script of the project is clean under shellcheck, the sourced
# helpers followed (settings in .shellcheckrc): each *.sh outside the build
# folders, with build.sh and .ci/run. Each one that stops on errors sources
# stop-message.sh, so that it says which command stopped it.
# Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
cd "$1"
source tools/test-harness/harness.sh
require shellcheck
mapfile -t scripts < <(find . \( -path './build[-/]*' -o -path './build' -o -path './.git' \) -prune \
    -o -name '*.sh' -type f -print | sort)
scripts+=(.ci/run)
shellcheck --external-sources "${scripts[@]}"
for script in "${scripts[@]}"; do
    grep -q '^set -[a-z]*e' "$script" || continue
    # shellcheck disable=SC2016 # the line as it is written
    grep -q '^source "$(dirname "$0")/\([./]*\|\(\.\./\)*tools/\)stop-message.sh"$' "$script" \
        || fail "$script stops on errors without stop-message.sh"
done
echo "shellcheck: ${#scripts[@]} scripts clean"
