#!/bin/bash
# SPDX-License-Identifier: MIT
# The installer tried as a user would, under wine in a prefix of its own.
# Silently: it installs the zip's files (the readme one of its own, which
# tells an installed copy's story), every text as Notepad of Windows 8.1
# reads it, the Start-menu entry, which starts the program where the system's
# code page is not Cyrillic, and lists the program for removal with its size;
# the installed program runs end to end; its uninstaller leaves no file and
# no registry key behind. Then page by page, under a window manager, the
# installer and the uninstaller at 96, 144 and 192 dpi: each page's title
# and texts are those of installer-pages.txt, no text is cut short, the side
# picture is ours at its own size, and each page's picture is left in
# PICTURES as NAME-DPI-N.png. The prefixes of 144 and 192 dpi are
# WINEPREFIX-144 and WINEPREFIX-192, made where missing.
# Usage: with-xvfb.sh installer-test.sh SETUP.exe ZIP PICTURES (a screen of 1920x1200)
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
installer=$1 zip=$2 pictures=$3
source "$here/../test-harness/calc-window.sh"
require wine xdotool import compare openbox unzip x86_64-w64-mingw32-gcc
root=$(cd "$here/../.." && pwd)
base=${WINEPREFIX:?}
prefix=$base-installer
rm -rf "$prefix"
cp -a "$base" "$prefix"
export WINEPREFIX=$prefix
trap 'wineserver -k 2>/dev/null || true; end_processes ${manager:-}; rm -rf "$prefix" "$prefix".{zip,pages,walker.exe,hook.dll,side.png}' EXIT

drive=$prefix/drive_c
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\trevalon-calc'
files() { find "$drive" -path "$drive/windows" -prune -o -ipath '*/temp' -prune -o -print | sort; }
files >"$prefix.before"

# A shortcut keeps its target in the ANSI code page too: the test means
# something only where that is not Cyrillic.
codepage=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null \
    | sed -n 's/.*REG_SZ *\([0-9]*\).*/\1/p')
case ${codepage:-unknown} in
1251 | unknown) fail "the prefix's ANSI code page is ${codepage:-unknown}, not a Latin one" ;;
esac

timeout 120 wine "$installer" /S || fail "installer exit code $?"
folder=$(find "$drive/users" -type d -path '*/AppData/Local/Programs/Trevalon' | head -n 1)
[ -n "$folder" ] || fail "nothing installed under AppData\\Local\\Programs\\Trevalon"
# The zip's files, and the same files installed: only the readme differs.
mkdir -p "$prefix.zip"
unzip -q "$zip" -d "$prefix.zip"
unpacked=$(find "$prefix.zip" -mindepth 1 -maxdepth 1 -type d)
names() { find "$1" -mindepth 1 -maxdepth 1 ! -name uninstall.exe -printf '%P\n' | sort; }
[ "$(names "$unpacked")" = "$(names "$folder")" ] \
    || fail "installed files differ from the zip's: $(diff <(names "$unpacked") <(names "$folder") | tr '\n' ' ')"
for file in "$unpacked"/*; do
    name=$(basename "$file")
    if [ "$name" = README.txt ]; then
        ! cmp -s "$file" "$folder/$name" || fail "the installed readme is the zip's"
    else
        cmp -s "$file" "$folder/$name" || fail "installed $name differs from the zip's"
    fi
done
for dir in "$unpacked" "$folder"; do
    for file in "$dir"/*.txt; do
        [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] \
            || fail "${file#"$prefix"}: no byte-order mark, which Notepad before Windows 10 1903 needs for UTF-8"
        ! grep -q $'[^\r]$' "$file" || fail "${file#"$prefix"}: lines end in LF alone"
    done
done
grep -q 'установка не нужна' "$unpacked/README.txt" || fail "the zip's readme does not say it needs no installation"
for readme in "$unpacked/README.txt" "$folder/README.txt"; do
    grep -q 'библиотека Qt [0-9]' "$readme" || fail "${readme#"$prefix"} names no Qt version"
done
! grep -q 'установка не нужна\|удалите папку' "$folder/README.txt" || fail "the installed readme tells the zip's story"
if ! grep -q 'uninstall.exe' "$folder/README.txt" || ! grep -q 'меню «Пуск»' "$folder/README.txt"; then
    fail "the installed readme does not tell how to start and remove the installed copy"
fi
size=$(wine reg query "$key" /v EstimatedSize 2>/dev/null | sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p' | tr -d '\r')
[ -n "$size" ] || fail "no EstimatedSize in the uninstall entry"
on_disk=$(du -sk "$folder" | cut -f1)
if [ $((16#$size)) -lt $((on_disk * 9 / 10)) ] || [ $((16#$size)) -gt $((on_disk * 11 / 10)) ]; then
    fail "EstimatedSize $((16#$size)) KiB, on disk $on_disk KiB"
fi
shortcut=$(find "$drive/users" -path '*/Start Menu/Programs/Тревалон.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu entry"
# The Start-menu entry started as the shell starts it, in code page $codepage;
# where its target is lost, wine says "File not found" in a box instead.
wine start /unix "$shortcut" &
starter=$!
window=$(find_window 60) \
    || fail "the Start-menu entry started no program; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ' ')"
press "$window" "$EXIT"
until_true 30 sh -c '! xdotool search --onlyvisible --name "^Тревалон\$" >/dev/null 2>&1' || fail "the program started from the Start menu did not end"
wait "$starter" || true
wine reg query "$key" /v DisplayVersion 2>/dev/null | grep -q 'REG_SZ' || fail "not listed for removal"
echo "installed into ${folder#"$drive"/}"

"$here/end-to-end.sh" "$folder/trevalon-calc.exe"

# The uninstaller copies itself away and returns at once: wait for it to end.
wine "$folder/uninstall.exe" /S
wineserver --wait
until_true 60 test ! -e "$folder" || fail "uninstaller left: $(ls -A "$folder")"
files >"$prefix.after"
left=$(comm -13 "$prefix.before" "$prefix.after")
rm -f "$prefix.before" "$prefix.after"
[ -z "$left" ] || fail "left after removal: $left"
! wine reg query "$key" >/dev/null 2>&1 || fail "still listed for removal"
echo "installer: installed, ran, removed without a trace"

# cut_short PICTURE X Y WIDTH HEIGHT: whether the label there shows a line
# of text clipped at its bottom edge: ink runs across its last row, as
# through the bodies of letters, where a line that fits leaves at most the
# tails of a few letters (р, у) there.
cut_short() {
    convert "$1" -crop "${4}x${5}+$2+$3" +repage txt:- | awk -F'[,:]' '
        NR == 1 { next }
        { match($0, /#[0-9A-Fa-f]+/); colour = substr($0, RSTART, RLENGTH) }
        NR == 2 { background = colour }
        colour != background { ink[$2 + 0]++ }
        { rows = $2 + 1 }
        END {
            for (row in ink) if (ink[row] > widest) widest = ink[row]
            exit !(ink[rows - 1] * 3 > widest)
        }'
}

# expected PAGE: what installer-pages.txt says PAGE ("installer 1") shows.
expected() {
    awk -v page="[$1]" '/^#/ || /^$/ { next } /^\[/ { inside = $0 == page; next } inside' "$here/installer-pages.txt"
}

# shown TEXTS: what the page shows as installer-pages.txt records it: its
# title, its controls' texts, and "picture" where it has one.
shown() {
    awk '{ sub(/\r$/, "") } /^(label|cut) / { next } /^picture / { print "picture"; next } { print }' "$1"
}

# check_page NAME N DPI TEXTS PICTURE: fails on anything wrong on the page.
check_page() {
    local what="$1 at $3 dpi, page $2" expected_lines shown_lines x y width height text i pattern side png differ
    head -n 1 "$4" | tr -d '\r' | grep -q '^title .*[^ ]$' || fail "$what: the title is empty or ends in a space: «$(head -n 1 "$4" | tr -d '\r')»"
    mapfile -t expected_lines < <(expected "$1 $2")
    mapfile -t shown_lines < <(shown "$4")
    [ "${#expected_lines[@]}" -gt 0 ] || fail "$what: a page installer-pages.txt does not know: $(tr '\n' '|' <"$4")"
    for i in "${!expected_lines[@]}"; do
        pattern=${expected_lines[i]//\\/\\\\}
        # shellcheck disable=SC2053 # the expected texts are patterns
        [[ ${shown_lines[i]:-} == $pattern ]] \
            || fail "$what: shows «${shown_lines[i]:-nothing}» where installer-pages.txt has «${expected_lines[i]}»"
    done
    [ "${#shown_lines[@]}" -eq "${#expected_lines[@]}" ] \
        || fail "$what: shows more than installer-pages.txt has: ${shown_lines[*]:${#expected_lines[@]}}"
    text=$(awk '{ sub(/\r$/, "") } /^cut / { print control ": needs " $2 "x" $3 " px, has " $5 "x" $6 }
        !/^(label|picture|cut) / { control = $0 }' "$4")
    [ -z "$text" ] || fail "$what: a text cut short: $text"
    while read -r x y width height text; do
        cut_short "$5" "$x" "$y" "$width" "$height" && fail "$what: a label cut short: $text"
    done < <(awk '{ sub(/\r$/, "") } /^label / { print $2, $3, $4, $5, previous } { previous = $0 }' "$4")
    # The side picture drawn as it was rendered for this DPI, not scaled.
    while read -r x y width height; do
        side=""
        for png in "$root"/packaging/windows/side-*.png; do
            [ "$(identify -format '%wx%h' "$png")" = "${width}x$height" ] && side=$png
        done
        [ -n "$side" ] || fail "$what: the side picture is ${width}x$height, a size not rendered"
        convert "$5" -crop "${width}x$height+$x+$y" +repage "$prefix.side.png"
        differ=$(compare -metric AE "$prefix.side.png" "$side" null: 2>&1) || true
        [ "$differ" = 0 ] || fail "$what: the side picture is not $(basename "$side") as rendered: $differ pixels differ"
    done < <(awk '{ sub(/\r$/, "") } /^picture / { print $2, $3, $4, $5 }' "$4")
}

# walk SETUP.exe NAME DPI: runs the installer or uninstaller SETUP.exe while
# installer-pages.exe steps through its pages; a picture of each is taken
# into PICTURES/NAME-DPI-N.png (and what it shows into NAME-DPI-N.txt), each
# checked by check_page.
walk() {
    local work=$prefix.pages page=1 program walker picture
    rm -rf "$work"
    mkdir -p "$work"
    cp "$prefix.hook.dll" "$work/installer-page-hook.dll"
    wine "$1" &
    program=$!
    wine "$prefix.walker.exe" "Тревалон" "$(winepath -w "$work")" &
    walker=$!
    while kill -0 "$walker" 2>/dev/null; do
        if [ -f "$work/page-$page.txt" ]; then
            picture=$pictures/$2-$3-$page.png
            import -window root "$picture"
            cp "$work/page-$page.txt" "$pictures/$2-$3-$page.txt"
            check_page "$2" "$page" "$3" "$work/page-$page.txt" "$picture"
            cp "$picture" "$work/page-$page.png"
            page=$((page + 1))
        fi
        sleep 0.1
    done
    wait "$walker" || fail "$2 at $3 dpi: the pages could not be walked"
    wait_for_end "$program" 60 || fail "$2 at $3 dpi still runs after its last page"
    [ -n "$(expected "$2 $page")" ] && fail "$2 at $3 dpi: $((page - 1)) pages, installer-pages.txt has more"
    echo "$2 at $3 dpi: $((page - 1)) pages, pictures in $pictures"
}
x86_64-w64-mingw32-gcc -municode -O2 -Wall -Wextra -o "$prefix.walker.exe" "$here/installer-pages.c"
x86_64-w64-mingw32-gcc -shared -O2 -Wall -Wextra -o "$prefix.hook.dll" "$here/installer-page-hook.c" -lgdi32
rm -rf "$pictures"
mkdir -p "$pictures"
start_window_manager
for dpi in 96 144 192; do
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    if [ "$dpi" = 96 ]; then
        cp -a "$base" "$prefix"
    else
        "$here/wine-prefix.sh" "$base-$dpi" "$dpi"
        cp -a "$base-$dpi" "$prefix"
    fi
    walk "$installer" installer "$dpi"
    folder=$(find "$drive/users" -type d -path '*/AppData/Local/Programs/Trevalon' | head -n 1)
    [ -n "$folder" ] || fail "nothing installed page by page at $dpi dpi"
    walk "$folder/uninstall.exe" uninstaller "$dpi"
    wineserver --wait
    until_true 60 test ! -e "$folder" || fail "uninstaller left at $dpi dpi: $(ls -A "$folder")"
done
