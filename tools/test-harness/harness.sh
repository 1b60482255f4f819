# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # status and bus are left for the scripts that source it
# Sourced by the test scripts: what they share, whether or not they drive the
# window (calc-window.sh, calc-accessible.sh source this too).
harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The records the tests hold the program to, each kept in one place.
PROJECT_DIR=$(cd "$harness_dir/../.." && pwd)
FORM_FILE=$PROJECT_DIR/ui/calc.ui
REPORTS_FILE=$PROJECT_DIR/estimate/tests/reports.txt

# fail MESSAGE...: ends the script with 1, saying why.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# require TOOL...: ends the script with 77, the code ctest reports as a skip,
# naming the tools that are not installed.
require() {
    local tool missing=()
    for tool; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "SKIP: not installed: ${missing[*]}" >&2
    exit 77
}

# until_true SECONDS COMMAND...: polls COMMAND until it succeeds or time is up.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# wait_for_end PID SECONDS: waits up to SECONDS for the program started as
# PID to end, and leaves its exit code in status; returns 1 while it still
# runs then.
wait_for_end() {
    timeout "$2" tail --pid="$1" -f /dev/null || return 1
    status=0
    wait "$1" || status=$?
}

# end_processes PID...: each asked to end, and killed if it has not within
# 10 seconds; an empty PID (a process not started) is passed over.
end_processes() {
    local pid
    for pid; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        timeout 10 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
    done
}

# start_private_session DIR: a home, runtime folder and session bus of the
# test's own under DIR, so that nothing of the user's settings or daemons
# takes part; the bus's process id is left in bus, for the test to end it.
start_private_session() {
    export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config" XDG_CACHE_HOME="$1/home/.cache"
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$HOME" "$XDG_RUNTIME_DIR"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1/bus" >"$1/bus.log" 2>&1 &
    bus=$!
    until_true 10 test -s "$1/bus" || fail "no session bus: $(cat "$1/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_accessibility_bus LAUNCHER DIR: the AT-SPI bus of the session above,
# its launcher (at-spi-bus-launcher) started here rather than by the bus on
# demand, so that it is the test's to end (its process id in a11y), with
# accessibility turned on as a desktop's setting does, through the bus's
# status: newer launchers refuse the options for it.
a11y_bus_named() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true
}
start_accessibility_bus() {
    "$1" --launch-immediately >"$2/a11y.log" 2>&1 &
    a11y=$!
    until_true 10 a11y_bus_named || fail "the AT-SPI bus did not start: $(cat "$2/a11y.log")"
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null \
        || fail "could not turn accessibility on on the AT-SPI bus"
}

# expected_report CASE: the report recorded for CASE in the reports' table,
# one line each, without the newline after the totals.
expected_report() {
    awk -v name="$1" '
        $1 == "case" { here = ($2 == name); found = found || here; next }
        here && /^>/ { print substr($0, 3) }
        END { if (!found) { print "no case " name " in " FILENAME > "/dev/stderr"; exit 1 } }
    ' "$REPORTS_FILE"
}

# control_rect NAME: "X Y WIDTH HEIGHT" of the control within the window's
# client area, from the form description (a control's place is its parent's
# plus its own; the form's own is where the window is, so not counted).
control_rect() {
    awk -v name="$1" '
        /<widget / {
            match($0, /name="[^"]*"/)
            stack[++depth] = substr($0, RSTART + 6, RLENGTH - 7)
        }
        /name="geometry"/ && depth > 1 {
            split("x y width height", keys, " ")
            for (k = 1; k <= 4; ++k) {
                match($0, "<" keys[k] ">-?[0-9]+</")
                value[k] = substr($0, RSTART + length(keys[k]) + 2, RLENGTH - length(keys[k]) - 4) + 0
            }
            left[depth] = left[depth - 1] + value[1]
            top[depth] = top[depth - 1] + value[2]
            if (stack[depth] == name) {
                print left[depth], top[depth], value[3], value[4]
                found = 1
                exit
            }
        }
        /<\/widget>/ { --depth }
        END { if (!found) { print "no control " name " in " FILENAME > "/dev/stderr"; exit 1 } }
    ' "$FORM_FILE"
}

# control_place NAME: "X Y" where a person clicks the control: a check box's
# or option button's mark, the middle of anything else.
control_place() {
    local x y width height
    read -r x y width height < <(control_rect "$1") || return 1
    case $1 in
    CheckBox* | RadioButton*) echo "$((x + 8)) $((y + height / 2))" ;;
    *) echo "$((x + width / 2)) $((y + height / 2))" ;;
    esac
}
