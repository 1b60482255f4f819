# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that drive the calculator's window where nothing can
# move a pointer (a headless Wayland compositor): its controls are found and
# used over the accessibility bus, as a screen reader would. Needs a session
# bus; call a11y_start before starting the program, and start it with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
# shellcheck source=tools/test-harness/harness.sh # checked from the project's top
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Starts the accessibility bus (the session bus launches it on demand) and
# sets A11Y_BUS to its address.
a11y_start() {
    A11Y_BUS=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress | sed -n "s/^('\(.*\)',)$/\1/p")
    [ -n "$A11Y_BUS" ]
}

# a11y_call BUS-NAME PATH INTERFACE.METHOD [ARGUMENT...]
a11y_call() {
    local name=$1 path=$2
    shift 2
    gdbus call --address "$A11Y_BUS" --dest "$name" --object-path "$path" --method "$@"
}

# The children of an object, one "BUS-NAME PATH" a line.
a11y_children() {
    a11y_call "$1" "$2" org.a11y.atspi.Accessible.GetChildren | grep -o "'[^']*'" | tr -d "'" | paste -d ' ' - -
}

# AT-SPI's number for a role. Roles are compared by number: the names the
# bus gives them change between versions ("push button", later "button").
a11y_role_number() {
    case $1 in
    "check box") echo 7 ;;
    "push button") echo 43 ;;
    "radio button") echo 44 ;;
    text) echo 61 ;;
    *) echo "unknown role: $1" >&2; return 1 ;;
    esac
}

# a11y_find ROLE NAME [SECONDS]: "BUS-NAME PATH" of the first control with
# that role ("push button", "check box", "radio button", "text") and
# accessible name, waiting up to SECONDS (10) for the program to show it.
a11y_find() {
    local role name=$2 deadline=$((SECONDS + ${3:-10})) queue node
    role=$(a11y_role_number "$1") || return 1
    while [ "$SECONDS" -lt "$deadline" ]; do
        mapfile -t queue < <(a11y_children org.a11y.atspi.Registry /org/a11y/atspi/accessible/root)
        while [ "${#queue[@]}" -gt 0 ]; do
            node=${queue[0]}
            queue=("${queue[@]:1}")
            # shellcheck disable=SC2086 # the node is a bus name and a path
            if [ "$(a11y_call $node org.a11y.atspi.Accessible.GetRole 2>/dev/null)" = "(uint32 $role,)" ] \
                && [ "$(a11y_call $node org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name)" \
                    = "(<'$name'>,)" ]; then
                echo "$node"
                return 0
            fi
            # shellcheck disable=SC2086
            mapfile -t -O "${#queue[@]}" queue < <(a11y_children $node 2>/dev/null)
        done
        sleep 0.1
    done
    return 1
}

# a11y_press ROLE NAME: the control's first action (a click or a toggle).
a11y_press() {
    local node
    node=$(a11y_find "$1" "$2") || { echo "no $1 named $2" >&2; return 1; }
    # shellcheck disable=SC2086
    a11y_call $node org.a11y.atspi.Action.DoAction 0 >/dev/null
}

# a11y_type NAME TEXT: the text field's contents replaced.
a11y_type() {
    local node
    node=$(a11y_find text "$1") || { echo "no text field named $1" >&2; return 1; }
    # shellcheck disable=SC2086
    a11y_call $node org.a11y.atspi.EditableText.SetTextContents "$2" >/dev/null
}
