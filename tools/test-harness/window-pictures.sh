#!/bin/bash
# SPDX-License-Identifier: MIT
# Pictures of the window alone, a report in it, at the scales 1 to 2 in steps
# of 0.25 (Qt's scale factor), and at 1.5 set as desktops set it,
# by the font resolution (Xft.dpi: 144), in the desktop's light and dark
# colour schemes (the GTK platform theme with Adwaita and Adwaita:dark):
# OUTDIR/window-SCHEME-SCALE.png and OUTDIR/window-SCHEME-dpi144.png, and
# each again with the focus on a button, a field, a box, a variant and the
# report pane (…-focus-BitBtn1.png, -Edit4, -CheckBox13, -RadioButton1,
# -Edit), and as the window starts, on its first box (-CheckBox1). With CHECKER
# (picture_check), each is measured too, and the script fails if one falls
# short.
# Usage: with-xvfb.sh window-pictures.sh PROGRAM OUTDIR [CHECKER]
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
program=$1
outdir=$2
checker=${3:-}
source "$(dirname "$0")/calc-window.sh"
require xdotool xprop import compare
trap 'kill "${app:-}" 2>/dev/null || true' EXIT
mkdir -p "$outdir"

# capture WINDOW FILE: the window's picture once two in a row are the same
# (and, with a third argument, differ from that picture), within 10 seconds.
capture() {
    local deadline=$((SECONDS + 10)) previous="$2.previous.png"
    import -window "$1" "$previous"
    while :; do
        import -window "$1" "$2"
        if compare -metric AE "$previous" "$2" null: 2>/dev/null \
            && { [ -z "${3:-}" ] || ! compare -metric AE "$3" "$2" null: 2>/dev/null; }; then
            break
        fi
        [ "$SECONDS" -lt "$deadline" ] || { echo "the window's picture did not settle: $2" >&2; return 1; }
        mv "$2" "$previous"
        sleep 0.1
    done
    rm -f "$previous"
}

# picture NAME SCALE [TOOLKIT_SCALE]: the window started in the scheme's
# theme, Подсчитать pressed, and its picture taken and measured.
picture() {
    local picture="$outdir/window-$scheme-$1.png"
    env -u QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME="$theme" ${3:+QT_SCALE_FACTOR=$3} "$program" \
        >/dev/null 2>&1 &
    app=$!
    window=$(find_window)
    # As it starts, given the keyboard as a window manager gives a new
    # window it, before any key: the focus on the first box, shown.
    local start=${picture%.png}-focus-CheckBox1.png
    xdotool windowfocus --sync "$window"
    capture "$window" "$start"
    WINDOW_SCALE=$2 press "$window" "$CALCULATE"
    xdotool mousemove 0 0
    capture "$window" "$picture" "$start"
    # The focus moved from the keyboard along the tab order from
    # «Подсчитать», which the click left focused: on to the report pane, then
    # back to «Очистить», the goods row's field and box, and the chosen
    # variant, each taken in a picture.
    local focus name key steps step previous=$picture focused=("CheckBox1=$start")
    for focus in Edit:Tab:2 BitBtn1:shift+Tab:3 Edit4:shift+Tab:2 CheckBox13:shift+Tab:1 RadioButton1:shift+Tab:10; do
        IFS=: read -r name key steps <<<"$focus"
        for ((step = 0; step < steps; step++)); do xdotool key --clearmodifiers "$key"; done
        capture "$window" "${picture%.png}-focus-$name.png" "$previous"
        previous=${picture%.png}-focus-$name.png
        focused+=("$name=$previous")
    done
    end_processes "$app"
    echo "wrote $picture and its pictures with the focus on a box at the start, the pane, a button, a field, a box and a variant"
    if [ -n "$checker" ]; then
        "$checker" "$picture" "$2" "${focused[@]}" || failed=1
    fi
}

failed=0
for scheme in light dark; do
    theme=Adwaita
    [ "$scheme" = dark ] && theme=Adwaita:dark
    for scale in 1 1.25 1.5 1.75 2; do
        picture "$scale" "$scale" "$scale"
    done
done
# As xrdb writes it; the server keeps it while the program comes and goes
# (with-xvfb.sh starts it not to reset when its last client leaves).
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144\n')"
for scheme in light dark; do
    theme=Adwaita
    [ "$scheme" = dark ] && theme=Adwaita:dark
    picture dpi144 1.5
done
exit "$failed"
