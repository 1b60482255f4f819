#!/bin/bash
# The installer tried as a user would, silently, under wine in a prefix of
# its own: it installs the program and its Start-menu entry and lists it for
# removal; the installed program runs end to end; its uninstaller leaves no
# file and no registry key behind.
# Usage: with-xvfb.sh installer-test.sh SETUP.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$1
source "$here/../test-harness/calc-window.sh"
prefix=${WINEPREFIX:?}-installer
rm -rf "$prefix"
cp -a "$WINEPREFIX" "$prefix"
export WINEPREFIX=$prefix
trap 'wineserver -k 2>/dev/null || true; rm -rf "$prefix"' EXIT

drive=$prefix/drive_c
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\trevalon-calc'
files() { find "$drive" -path "$drive/windows" -prune -o -ipath '*/temp' -prune -o -print | sort; }
files >"$prefix.before"

timeout 120 wine "$installer" /S || fail "installer exit code $?"
folder=$(find "$drive/users" -type d -path '*/AppData/Local/Programs/Тревалон' | head -n 1)
[ -n "$folder" ] || fail "nothing installed under AppData\\Local\\Programs\\Тревалон"
for file in trevalon-calc.exe uninstall.exe README.txt LICENSE.txt QT-LICENSE-LGPL3.txt; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
find "$drive/users" -name 'Тревалон.lnk' | grep -q 'Start Menu/Programs' || fail "no Start-menu entry"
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
