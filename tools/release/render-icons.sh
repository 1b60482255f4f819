#!/bin/bash
# SPDX-License-Identifier: MIT
# Renders the program's icons from ui/icon/trevalon-calc.svg, and the Windows
# installer's side picture with the icon in it. The results are committed, so
# that building needs none of these tools: run this after changing the
# picture, and commit what it writes.
#   tools/release/render-icons.sh           write the icons into ui/icon/, the side
#                                            pictures into packaging/windows/
#   tools/release/render-icons.sh --check   render into a scratch folder and compare
#                                            with the committed ones, by their decoded
#                                            pixels where the bytes differ (another
#                                            version of a tool may lay the same picture
#                                            out differently); exit 77 (skipped)
#                                            without rsvg-convert
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick), png2icns (icnsutils).
set -eu
source "$(dirname "$0")/../stop-message.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
icons=$source_dir/ui/icon
installer=$source_dir/packaging/windows
SIZES="16 24 32 48 64 128 256"
WEB_SIZES="192 512" # the web page's, as PNGs only
ICNS_SIZES="16 32 48 128 256" # the sizes an .icns holds among ours
# The installer's side picture at 96, 144 and 192 dpi:
# SCALE:WIDTHxHEIGHT:ICON, the size of its place on the page there (109 x 193
# dialog units of the page's font, measured under wine) and of the icon in it.
SIDE_SIZES="1x:164x314:96 1.5x:245x458:144 2x:327x603:192"

render_pngs() { # OUT_DIR
    for size in $SIZES $WEB_SIZES; do
        rsvg-convert -w "$size" -h "$size" -o "$1/$size.png" "$icons/trevalon-calc.svg"
    done
}

# The side picture at each scale: the icon, drawn at that size from the SVG,
# on the icon's own light sky, so that nothing of it is enlarged.
render_side() { # OUT_DIR
    local entry scale size width height icon
    for entry in $SIDE_SIZES; do
        IFS=: read -r scale size icon <<<"$entry"
        width=${size%x*} height=${size#*x}
        rsvg-convert -w "$icon" -h "$icon" -o "$1/side-icon.png" "$icons/trevalon-calc.svg"
        convert -size "${width}x$height" gradient:'#dfe7f5-#a9bbdf' \
            "$1/side-icon.png" -geometry "+$(((width - icon) / 2))+$((height / 5))" -composite \
            -alpha off -depth 8 "PNG24:$1/side-$scale.png"
        rm "$1/side-icon.png"
    done
}

# The Windows icon, from the PNGs in OUT_DIR.
derive_ico() { # OUT_DIR
    # shellcheck disable=SC2046
    convert $(for size in $SIZES; do printf '%s ' "$1/$size.png"; done) "$1/trevalon-calc.ico"
}

derive_icns() { # OUT_DIR
    # shellcheck disable=SC2046
    png2icns "$1/trevalon-calc.icns" $(for size in $ICNS_SIZES; do printf '%s ' "$1/$size.png"; done) >/dev/null
}

# Each picture a file holds, as its size and a digest of its decoded pixels,
# so that two encoders' layouts of the same pixels compare equal. An .icns
# is unpacked entry by entry first.
pixels() { # FILE
    case $1 in
    *.icns)
        command -v icns2png >/dev/null 2>&1 || return 1
        entries=$(mktemp -d)
        icns2png -x -o "$entries" "$1" >/dev/null || { rm -rf "$entries"; return 1; }
        for entry in "$entries"/*.png; do
            printf '%s ' "${entry##*_}"
            identify -format '%w %h %#\n' "$entry"
        done
        rm -rf "$entries"
        ;;
    *) identify -format '%w %h %#\n' "$1" ;;
    esac
}

same_pixels() { # FILE FILE
    command -v identify >/dev/null 2>&1 || return 1
    first=$(pixels "$1") && second=$(pixels "$2") && [ "$first" = "$second" ]
}

case "${1:-}" in
"")
    render_pngs "$icons"
    derive_ico "$icons"
    derive_icns "$icons"
    render_side "$installer"
    ;;
--check)
    command -v rsvg-convert >/dev/null 2>&1 || { echo "SKIP: not installed: rsvg-convert" >&2; exit 77; }
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    render_pngs "$scratch"
    # What cannot be made here is left unchecked, and said so.
    mkdir "$scratch/installer"
    if command -v convert >/dev/null 2>&1; then
        derive_ico "$scratch"
        render_side "$scratch/installer"
    else
        echo "not checked without ImageMagick's convert: trevalon-calc.ico, the side pictures"
    fi
    if command -v png2icns >/dev/null 2>&1; then
        derive_icns "$scratch"
    else
        echo "not checked without png2icns: trevalon-calc.icns"
    fi
    stale=""
    for file in $(cd "$scratch" && find . -type f ! -path './installer/*' | sort); do
        cmp -s "$scratch/$file" "$icons/$file" || same_pixels "$scratch/$file" "$icons/$file" \
            || stale="$stale ui/icon/${file#./}"
    done
    for file in $(cd "$scratch/installer" && find . -type f | sort); do
        cmp -s "$scratch/installer/$file" "$installer/$file" || same_pixels "$scratch/installer/$file" "$installer/$file" \
            || stale="$stale packaging/windows/${file#./}"
    done
    if [ -n "$stale" ]; then
        echo "FAIL: no longer as trevalon-calc.svg draws it:$stale; run tools/release/render-icons.sh and commit" >&2
        exit 1
    fi
    echo "icons match trevalon-calc.svg"
    ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
