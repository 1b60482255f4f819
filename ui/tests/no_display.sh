#!/bin/bash
# When the window cannot be opened, the program says so in one line of
# Russian, then gives the toolkit's own account of what failed (which
# plug-in, which display, what is available), and exits with 1.
# Usage: no_display.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/test-harness/harness.sh"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# Each case: the environment, then what the toolkit's account must name.
cases=(
    "DISPLAY=|could not connect to display"
    "DISPLAY=:$((RANDOM % 1000 + 5000))|could not connect to display"
    "DISPLAY=:0 QT_QPA_PLATFORM=xcbx|platform plugin \"xcbx\""
    "QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=absent|platform plugin \"wayland\""
)
for case in "${cases[@]}"; do
    environment=${case%%|*}
    named=${case#*|}
    status=0
    # shellcheck disable=SC2086 # the environment is a list of assignments
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_MESSAGE_PATTERN $environment \
        timeout 20 "$program" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "$environment: exit code $status, said: $output"
    [ "$(head -n 1 <<<"$output")" = "$(basename "$program"): не удалось открыть окно." ] \
        || fail "$environment: the first line is not ours: $output"
    [ "$(grep -c 'не удалось' <<<"$output")" -eq 1 ] || fail "$environment: our line more than once: $output"
    grep -qF "$named" <<<"$output" || fail "$environment: the toolkit's account lacks «$named»: $output"
    grep -q 'Available platform plugins are: .*xcb' <<<"$output" \
        || fail "$environment: the available plug-ins are not named: $output"
done
echo "window cannot be opened: our line, then the toolkit's account, exit code 1"
