#!/bin/bash
# Every shell script of the project is clean under shellcheck, the sourced
# helpers followed (settings in .shellcheckrc).
# Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tools/require.sh
require shellcheck
scripts=(build.sh .ci/run tools/*.sh tools/tests/*.sh tools/windows/*.sh ui/tests/*.sh ui/bench/*.sh packaging/tests/*.sh)
shellcheck --external-sources "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
