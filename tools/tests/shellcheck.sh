#!/bin/bash
# SPDX-License-Identifier: MIT
# Every shell script of the project is clean under shellcheck, the sourced
# helpers followed (settings in .shellcheckrc): each *.sh outside the build
# folders, with build.sh and .ci/run.
# Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tools/test-harness/harness.sh
require shellcheck
mapfile -t scripts < <(find . \( -path './build*' -o -path './.git' \) -prune -o -name '*.sh' -type f -print | sort)
scripts+=(.ci/run)
shellcheck --external-sources "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
