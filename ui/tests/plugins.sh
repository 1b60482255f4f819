#!/bin/bash
# SPDX-License-Identifier: MIT
# The running program loads the plug-ins a user needs and none of
# Qt's image-format plug-ins. Started with the GTK platform theme and
# the ibus input method (an ibus-daemon of the test's own, so that ibus is
# really taken, not left for the compose fallback), it is used as a person
# would: "Подсчитать" pressed, a Cyrillic letter typed into a number field.
# Then its memory map must show the theme and ibus plug-ins and nothing
# under imageformats/.
# That last check would pass as well if it could not see a plug-in, so it is
# first made on a small window that reads its icon from a Windows .ico file,
# a format Qt reads only through its image-format plug-in (the
# window fails if it cannot read it), and the check must see it.
# Plug-ins are known by the keys in their metadata, not by file names.
# Linux only: it reads /proc/PID/maps.
# Usage: with-xvfb.sh plugins.sh PROGRAM ICON_FILE_WINDOW ICON.ico
set -euo pipefail
source "$(dirname "$0")/../../tools/stop-message.sh"
program=$1
sample_window=$2
icon=$3
work=$(mktemp -d)
cleanup() {
    end_processes "${app:-}" "${sample:-}" "${ibus:-}" "${bus:-}"
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../../tools/test-harness/calc-window.sh"
source "$(dirname "$0")/../../tools/test-harness/qt-plugins.sh"

# The plug-in files mapped into process PID, one a line.
plugins_of() {
    awk '$6 ~ /\/plugins\// { print $6 }' "/proc/$1/maps" | sort -u
}
mapped() { # PID PATTERN
    plugins_of "$1" | grep -- "$2" >/dev/null
}
# The mapped plug-in of a kind (its folder) with a key, if any, by the keys
# in the process's log.
mapped_with_key() { # PID LOG KIND KEY
    local files
    mapfile -t files < <(plugins_of "$1" | grep -- "/$3/")
    qt_plugin_with_key "$2" "$4" "${files[@]}" >/dev/null
}

start_private_session "$work"

export QT_IM_MODULE=ibus QT_QPA_PLATFORMTHEME=gtk3
if command -v ibus-daemon >/dev/null; then
    export IBUS_ADDRESS_FILE="$work/ibus-address"
    ibus-daemon --single --panel=disable --emoji-extension=disable --config=disable >"$work/ibus.log" 2>&1 &
    ibus=$!
    ibus_call() { # METHOD [ARGUMENT...] on the daemon's own bus
        local address
        address=$(sed -n 's/^IBUS_ADDRESS=//p' "$IBUS_ADDRESS_FILE" 2>/dev/null)
        [ -n "$address" ] && gdbus call --address "$address" --dest org.freedesktop.IBus \
            --object-path /org/freedesktop/IBus --method "$@"
    }
    until_true 10 ibus_call org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 \
        || fail "ibus-daemon did not start: $(cat "$work/ibus.log")"
else
    echo "without ibus-daemon (package ibus) Qt drops ibus for compose: only its loading is checked"
fi

# The check first on a window that does load the image-format plug-ins.
QT_DEBUG_PLUGINS=1 "$sample_window" "$icon" >"$work/sample.log" 2>&1 &
sample=$!
timeout 10 xdotool search --sync --onlyvisible --name '^Образец$' >/dev/null \
    || fail "the .ico-icon window did not appear: $(cat "$work/sample.log")"
mapped_with_key "$sample" "$work/sample.log" imageformats ico \
    || fail "the check sees no .ico plug-in even in a window that reads an .ico file:
$(plugins_of "$sample")"
kill "$sample"
wait "$sample" 2>/dev/null || true
sample=

QT_DEBUG_PLUGINS=1 "$program" >"$work/program.log" 2>&1 &
app=$!
window=$(find_window) \
    || fail "no window titled Тревалон: $(cat "$work/program.log")"
press "$window" "$CALCULATE"
press "$window" "$HEALTH_FIELD"
# The letter is not on the keyboard map: xdotool puts it on a spare key for
# the moment, and a key pressed while the server switches maps can arrive
# as no letter at all. So it is typed again, over the field's whole text,
# until the field holds it; the keys pass through the input method's daemon
# in order, so the copy taken after it shows it once it has arrived.
type_letter() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type 'д'
    xdotool key --clearmodifiers ctrl+a ctrl+c
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = 'д' ]
}
until_true 20 type_letter \
    || fail "the number field reads '$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)', not 'д'"

plugins=$(plugins_of "$app")
mapfile -t platforms < <(grep /platforms/ <<<"$plugins")
log=$work/program.log
platform=$(qt_plugin_with_key "$log" xcb "${platforms[@]}") || fail "no X11 platform plug-in mapped: $plugins"
plugin_dir=$(dirname "$(dirname "$platform")")
if qt_plugin_with_key "$log" gtk3 "$plugin_dir"/platformthemes/*.so >/dev/null; then
    mapped_with_key "$app" "$log" platformthemes gtk3 || fail "GTK platform theme not loaded: $plugins"
else
    echo "the GTK platform theme (package qt6-gtk-platformtheme) is not installed: not checked"
fi
mapped_with_key "$app" "$log" platforminputcontexts ibus || fail "ibus input method not loaded: $plugins"
if [ -n "${ibus:-}" ]; then
    # Qt loads compose only when the input method it was asked for
    # is not usable.
    ! mapped_with_key "$app" "$log" platforminputcontexts compose \
        || fail "ibus was loaded but not taken: compose is in use: $plugins"
    focused=$(ibus_call org.freedesktop.DBus.Properties.Get org.freedesktop.IBus CurrentInputContext 2>&1) \
        || fail "ibus knows no input context in use: $focused"
fi
! mapped "$app" '/imageformats/' || fail "image-format plug-ins loaded: $plugins"

# shellcheck disable=SC2001 # the folder taken off every line
echo "plug-ins: $(sed "s|^$plugin_dir/||" <<<"$plugins" | paste -s -d ' ') mapped; none under imageformats/"
