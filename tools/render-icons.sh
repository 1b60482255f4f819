#!/bin/sh
# Renders the program's icons from ui/icon/trevalon-calc.svg. The results are
# committed, so that building needs none of these tools: run this after
# changing the picture, and commit what it writes.
#   tools/render-icons.sh           write the icons into ui/icon/
#   tools/render-icons.sh --check   render into a scratch folder and compare
#                                   with the committed ones; exit 77 (skipped)
#                                   without the tools
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick), png2icns (icnsutils).
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
icons=$source_dir/ui/icon
SIZES="16 24 32 48 64 128 256"
WINDOW_SIZES="16 24 32 48 64" # carried by the window itself
ICNS_SIZES="16 32 48 128 256" # the sizes an .icns holds among ours

render() { # OUT_DIR
    out=$1
    mkdir -p "$out/window"
    for size in $SIZES; do
        rsvg-convert -w "$size" -h "$size" -o "$out/$size.png" "$icons/trevalon-calc.svg"
    done
    for size in $WINDOW_SIZES; do
        convert "$out/$size.png" -depth 8 "RGBA:$out/window/$size.rgba"
    done
    # shellcheck disable=SC2086
    convert $(for size in $SIZES; do printf '%s ' "$out/$size.png"; done) "$out/trevalon-calc.ico"
    # shellcheck disable=SC2046
    png2icns "$out/trevalon-calc.icns" $(for size in $ICNS_SIZES; do printf '%s ' "$out/$size.png"; done) >/dev/null
}

case "${1:-}" in
"")
    render "$icons"
    ;;
--check)
    missing=""
    for tool in rsvg-convert convert png2icns; do
        command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
    done
    if [ -n "$missing" ]; then
        echo "skipped: no$missing"
        exit 77
    fi
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    render "$scratch"
    stale=""
    for file in $(cd "$scratch" && find . -type f | sort); do
        cmp -s "$scratch/$file" "$icons/$file" || stale="$stale ${file#./}"
    done
    if [ -n "$stale" ]; then
        echo "FAIL: ui/icon/ no longer matches trevalon-calc.svg:$stale; run tools/render-icons.sh and commit" >&2
        exit 1
    fi
    echo "icons match trevalon-calc.svg"
    ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
