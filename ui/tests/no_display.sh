#!/bin/bash
# SPDX-License-Identifier: MIT
# When the window cannot be opened, the program says in one line of Russian
# what failed (no display, one that does not answer, no platform plug-in of
# that name, with those there are, or one that is there but does not load),
# without Qt's own lines that tell no more or mislead, and exits with 1.
# Usage: no_display.sh PROGRAM [UNLOADABLE_PLATFORM_FOLDER] [--x11-only]
# Without the folder (of a platform plug-in that does not load), that case is
# left out. --x11-only: the program has Qt's X11 plug-in alone (the Linux
# download), so no case needs the Wayland one.
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
unloadable=
x11_only=
for argument in "${@:2}"; do
    case $argument in
    --x11-only) x11_only=1 ;;
    *) unloadable=$argument ;;
    esac
done
source "$(dirname "$0")/../../tools/test-harness/harness.sh"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# Each case: the environment, what our line says after the program's name,
# as a pattern (the plug-ins there are differ between systems), and what
# else Qt said that is to follow it, if anything.
display=:$((RANDOM % 1000 + 5000))
cases=(
    "DISPLAY=|не удалось открыть окно: нет графического сеанса \(не задан дисплей X в DISPLAY\)\."
    "DISPLAY=$display|не удалось открыть окно: дисплей X «$display» не отвечает\."
    "DISPLAY=:0 QT_QPA_PLATFORM=xcbx|не удалось открыть окно: нет модуля платформы Qt «xcbx» \(есть: ([^ ]+, )*xcb(, [^ ]+)*\)\."
    "QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=absent|не удалось открыть окно: дисплей Wayland «absent» не отвечает\."
    "DISPLAY= QT_SCALE_FACTOR_ROUNDING_POLICY=bogus|не удалось открыть окно: нет графического сеанса \(не задан дисплей X в DISPLAY\)\.|Unknown scale factor rounding policy: bogus"
    "QT_QPA_PLATFORM=xcbx;xcb DISPLAY=|не удалось открыть окно: нет модуля платформы Qt «xcbx» \(есть: [^)]*\); нет графического сеанса \(не задан дисплей X в DISPLAY\)\."
)
[ -z "$unloadable" ] || cases+=(
    "QT_QPA_PLATFORM=unloadable QT_QPA_PLATFORM_PLUGIN_PATH=$unloadable|не удалось открыть окно: модуль платформы Qt «unloadable» не загружается: .*undefined symbol: trevalonNowhere.*\."
)
for case in "${cases[@]}"; do
    IFS='|' read -r environment said followed <<<"$case"
    [ -z "$x11_only" ] || [[ $environment != *QT_QPA_PLATFORM=wayland* ]] || continue
    status=0
    # shellcheck disable=SC2086 # the environment is a list of assignments
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_MESSAGE_PATTERN $environment \
        timeout 20 "$program" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "$environment: exit code $status, said: $output"
    grep -qxE "$(basename "$program"): $said" <<<"$(head -n 1 <<<"$output")" \
        || fail "$environment: the first line is not «$said»: $output"
    [ "$(grep -c 'не удалось' <<<"$output")" -eq 1 ] || fail "$environment: our line more than once: $output"
    ! grep -qiE 'reinstalling|platform plugin' <<<"$output" || fail "$environment: Qt's lines kept: $output"
    [ -z "$followed" ] || tail -n +2 <<<"$output" | grep -qF "$followed" \
        || fail "$environment: «$followed» not said after our line: $output"
done
echo "window cannot be opened: our line says what failed, exit code 1"
