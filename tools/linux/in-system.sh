#!/bin/bash
# SPDX-License-Identifier: MIT
# Inside a minimal Debian system (tools/linux/test.sh runs it there, as
# root): the Linux download installed as its readme says, by a user of its
# own, into ~/.local, on a system with no Qt and no fonts but DejaVu; then
# used as people use it, and removed. The window's picture is left in
# RESULTS, for test.sh to compare.
# Usage: in-system.sh ARCHIVE RESULTS
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
archive=$1 results=$2
say() { printf '%s: %s\n' "$(. /etc/os-release && echo "$PRETTY_NAME")" "$*" >&2; }
fail() { say "FAIL: $*"; exit 1; }

# What the program needs (tools/linux/runtime-packages) and one font; and
# what the tests drive it with: an X server, xdotool and xclip, the X
# utilities, ImageMagick for the picture, Python with pyatspi, the AT-SPI
# bus, gdbus and a window manager for the screen reader's test, xz for the archive.
read -ra runtime <<<"$(sed 's/#.*//' "$here/runtime-packages" | tr '\n' ' ')"
tools=(xz-utils xvfb xdotool xclip x11-utils imagemagick python3 python3-pyatspi at-spi2-core dbus-daemon
    libglib2.0-bin openbox)
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends "${runtime[@]}" fonts-dejavu-core "${tools[@]}" >/dev/null
# Ghostscript's faces come with openbox (its image library reads PostScript);
# the window must find none but DejaVu and its own.
rm -rf /usr/share/fonts/opentype/urw-base35 /usr/share/fonts/type1/urw-base35
qt=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" && tolower($2) ~ /qt/ { print $2 }')
[ -z "$qt" ] || fail "Qt is installed: $qt"
fonts=$(find /usr/share/fonts -name '*.[ot]tf' | grep -v '/dejavu/' || true)
[ -z "$fonts" ] || fail "fonts other than DejaVu are installed: $fonts"

user=tester
id "$user" >/dev/null 2>&1 || useradd -m -s /bin/bash "$user"
home=/home/$user
rm -rf "${home:?}/.local" "$home/.cache" "$home/.config"
as_user() {
    runuser -u "$user" -- env -i HOME="$home" LANG=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin "$@"
}
mkdir -p "$results"
chmod 777 "$results"

# As the readme says.
as_user mkdir -p "$home/.local"
as_user tar -xf "$archive" -C "$home/.local" --strip-components=1 --exclude=README.txt
program=$home/.local/bin/trevalon-calc
[ -x "$program" ] || fail "no $program after unpacking"

# Each library the program names is one of the packages it is said to need.
needed=$(python3 - "$program" <<'PYTHON'
import struct, sys
# The DT_NEEDED names of an ELF64 little-endian program, read without binutils.
data = open(sys.argv[1], "rb").read()
shoff, = struct.unpack_from("<Q", data, 0x28)
shentsize, shnum = struct.unpack_from("<HH", data, 0x3A)
sections = [struct.unpack_from("<IIQQQQIIQQ", data, shoff + i * shentsize) for i in range(shnum)]
for _, kind, _, _, offset, size, link, _, _, _ in sections:
    if kind != 6:  # SHT_DYNAMIC
        continue
    strtab = sections[link][4]
    for at in range(offset, offset + size, 16):
        tag, value = struct.unpack_from("<qQ", data, at)
        if tag == 1:  # DT_NEEDED
            print(data[strtab + value:data.index(b"\0", strtab + value)].decode())
PYTHON
)
[ -n "$needed" ] || fail "no libraries read from $program"
for library in $needed; do
    case $library in libQt*) fail "the program needs Qt's $library" ;; esac
    owner=$(dpkg -S "*/$library" 2>/dev/null | sed -n '1s/:.*//p')
    [ -n "$owner" ] || fail "$library: in no installed package"
    printf '%s\n' "${runtime[@]}" | grep -qx "${owner%:*}" || fail "$library is ${owner%:*}'s, not in runtime-packages"
done
say "needs only runtime-packages: $(echo "$needed" | tr '\n' ' ')"

x=$project/tools/test-harness/with-xvfb.sh
run() { # NAME COMMAND...
    local name=$1
    shift
    as_user timeout 300 "$@" >"$results/$name.log" 2>&1 || { cat "$results/$name.log" >&2; fail "$name"; }
    say "$name: $(tail -n 1 "$results/$name.log")"
}
run menu "$x" "$here/menu-entry.sh" "$home/.local/share/applications/ru.trevalon.Calc.desktop"
run end_to_end "$x" "$project/ui/tests/end_to_end.sh" "$program"
run reports "$x" "$project/tools/test-harness/window-reports.sh" "$program"
run no_display "$project/ui/tests/no_display.sh" "$program" --x11-only
run startup_messages "$x" "$project/ui/tests/startup_messages.sh" "$program"
run screen_reader "$x" "$project/ui/tests/screen_reader.sh" "$program"
run screenshot "$x" "$project/tools/test-harness/screenshot.sh" "$program" "$results/screenshot.png"

# Removed as the readme says: nothing of it left.
as_user sh -c "cd ~/.local && xargs -d '\\n' rm -f -- < share/doc/trevalon-calc/FILES"
left=$(find "$home/.local" -type f)
[ -z "$left" ] || fail "left after removal: $left"
say "removed as the readme says: no file left"
