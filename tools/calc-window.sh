# shellcheck shell=bash disable=SC2034 # its settings are for the scripts that source it
# Sourced by the scripts that drive the calculator's window in X.
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"

# The id of the visible window (or error box) titled TITLE ("Тревалон"),
# waiting up to SECONDS (10) for it. Each search is asked afresh rather than
# left to xdotool's --sync: a search ends at the X error it gets when a
# window it is looking at is destroyed meanwhile, as wine makes and destroys
# windows while it starts; the last search's error is told if none is found.
find_window() {
    local found="" deadline=$((SECONDS + ${1:-10})) errors
    errors=$(mktemp)
    while :; do
        found=$(timeout 5 xdotool search --onlyvisible --name "^${2:-Тревалон}\$" 2>"$errors" | head -n 1) || true
        [ -n "$found" ] && break
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    [ -n "$found" ] || cat "$errors" >&2
    rm -f "$errors"
    [ -n "$found" ] && echo "$found"
}

# Centres of controls within the window, from the form description: Panel1
# at 2,15 holds the options, Panel2 at 2,289 the buttons, Panel3 at 2,329 the
# report pane at 2,2.
FIREPLACE="$((2 + 64 + 8)) $((15 + 152 + 8))"          # CheckBox9 "Камин"
HEALTH="$((2 + 16 + 8)) $((15 + 176 + 8))"              # CheckBox10 "регенерация здоровья на"
HEALTH_FIELD="$((2 + 192 + 16)) $((15 + 174 + 10))"     # Edit1
SHOP="$((2 + 288 + 8 + 8)) $((15 + 56 + 40 + 8))"       # RadioButton2 "магазин" in GroupBox2
CALCULATE="$((2 + 216 + 37)) $((289 + 8 + 12))"         # BitBtn2 "Подсчитать"
EXIT="$((2 + 328 + 37)) $((289 + 8 + 12))"              # BitBtn3 "Выход"
REPORT_PANE="$((2 + 2 + 250)) $((329 + 2 + 80))"        # Edit

# press WINDOW PLACE: a click there. The program handles the window's input
# in the order it was given, so a later click or key sees this one done; what
# a click brings about is waited for where it is checked. On a screen scaled
# by WINDOW_SCALE (1) the place is as far again from the window's corner.
press() {
    local x y scale=${WINDOW_SCALE:-1}
    read -r x y <<<"$2"
    # The scale may be fractional (1.25): scaled and rounded by awk.
    read -r x y < <(awk -v x="$x" -v y="$y" -v s="$scale" 'BEGIN { printf "%d %d\n", x * s + 0.5, y * s + 0.5 }')
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# calculate_sample WINDOW: the fireplace with 10 % more health and the shop
# chosen, then «Подсчитать», as the pictures of the window show them.
calculate_sample() {
    press "$1" "$FIREPLACE"
    press "$1" "$HEALTH"
    press "$1" "$HEALTH_FIELD"
    xdotool type --delay 50 10
    press "$1" "$SHOP"
    press "$1" "$CALCULATE"
}

# The report "Подсчитать" writes for the controls as the window starts.
START_UP_REPORT="Создать новую комнату GOLD = 50000 QP = 2000
Сделать мирную комнату GOLD = 10000 QP = 500
Запретить магию перемещения NO_ASTRAL GOLD = 10000 QP = 500
Нельзя призывать NO_SUMMON GOLD = 10000 QP = 500
Всего затрат: GOLD = 80000 QP = 3500"

# read_report WINDOW EXPECTED [SECONDS]: copies the report as a person would
# (a click into the pane, Ctrl+A, Ctrl+C) and prints what the clipboard holds
# once it is EXPECTED, or what it last held after SECONDS (5).
read_report() {
    local report="" deadline=$((SECONDS + ${3:-5}))
    press "$1" "$REPORT_PANE"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    # The program answers for the clipboard once it has handled the keys.
    while :; do
        report=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$report" = "$2" ] && break
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    printf '%s\n' "$report"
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

# start_window_manager [OPENBOX OPTION...]: openbox on the display, waited
# for (up to 5 seconds) until it manages the screen; its process id is left
# in manager, for the script to end it.
start_window_manager() {
    openbox "$@" >/dev/null 2>&1 &
    manager=$!
    until_true 5 window_manager_running || true
}
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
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
