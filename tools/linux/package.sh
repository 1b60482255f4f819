#!/bin/bash
# SPDX-License-Identifier: MIT
# What Linux users download, into OUT: trevalon-calc-VERSION-linux-x86_64.tar.xz,
# one folder laid out as `cmake --install` lays the program out (bin/ and
# share/: the program, stripped; the desktop entry, icons, AppStream
# metadata, manual pages), to be unpacked into ~/.local; in
# share/doc/trevalon-calc/ the notices it owes (tools/release/notices.sh, with
# the carried faces' licence), the list of the files it installs, and beside
# the folder a readme in Russian. Beside the archive the corresponding
# source: the program's, and Debian's source package of Qt.
# Usage: package.sh BUILD_DIR QT_PREFIX OUT FONT_LICENCE
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1 qt=$2 out=$3 font_licence=$4
version=$(sed -n 's/^project(trevalon-calc VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")/\1/p' "$qt"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake)
[ -n "$qt_version" ] || { echo "no Qt version in $qt/lib/cmake/Qt6" >&2; exit 1; }
qt_source=$("$here/../release/fetch-qt-source.sh" "$(dirname "$qt")/qt-source")
name=trevalon-calc-$version-linux-x86_64
stage=$out/stage/$name
rm -rf "$out/stage" "$out/$name.tar.xz"
mkdir -p "$stage"

cmake --install "$build" --prefix "$stage" --strip >/dev/null
docs=$stage/share/doc/trevalon-calc
entry=$(ls "$stage"/share/applications/*.desktop)
# ~/.local/bin is on PATH only where the user's profile puts it there (and
# only from the next login), so the menu starts the program by its place.
# The desktop entry's quoting: \\ is one backslash, which escapes " and $
# inside the quoted argument; the shell gets: exec "$HOME/.local/bin/trevalon-calc".
# shellcheck disable=SC2016 # written as it is
sed -i 's|^Exec=trevalon-calc$|Exec=sh -c "exec \\\\"\\\\$HOME/.local/bin/trevalon-calc\\\\""|' "$entry"
grep -q '^Exec=sh -c ' "$entry" || { echo "no Exec=trevalon-calc in $entry" >&2; exit 1; }

# The notices from the unstripped program: the symbols tell which of Qt's
# objects the linker took.
"$here/../release/notices.sh" "$docs" "$qt_source" "$qt" "программу для Linux (bin/trevalon-calc)" \
    --nm nm --binary "$build/ui/trevalon-calc" \
    LIBERATION-FONTS-LICENSE.txt="$font_licence" LIBERATION-FONTS-GPL2.txt=/usr/share/common-licenses/GPL-2 \
    SOURCES.txt="$build/carried-fonts/notice.txt"

# Every file it puts under ~/.local, for removing them.
(cd "$stage" && find . -type f -printf '%P\n' && echo share/doc/trevalon-calc/FILES) | sort >"$docs/FILES.new"
mv "$docs/FILES.new" "$docs/FILES"

cat >"$out/stage/$name/README.txt" <<TEXT
Тревалон — калькулятор затрат, версия $version, для Linux (x86-64)

Программа считает, сколько золота (GOLD) и QP стоит обустроить помещение
Ордена или Клана. Отметьте нужное, впишите числа и нажмите «Подсчитать».

Этот архив — для тех, у кого не Debian и не Ubuntu или кто не может ставить
пакеты: Qt и шрифты окна уже внутри программы, права root не нужны. В Debian
и Ubuntu удобнее пакет trevalon-calc (он обновляется вместе с системой), а
без установки программа работает и в браузере.

Нужны: Linux с glibc 2.35 или новее и графический сеанс X11 (или Wayland
с XWayland) и обычные библиотеки X: libxcb с её модулями, libX11,
libX11-xcb, libxkbcommon и libxkbcommon-x11, fontconfig и FreeType. Они
есть в любой системе с графическим рабочим столом.

Установка — в ~/.local, для одного пользователя:

  mkdir -p ~/.local
  tar -xf $name.tar.xz -C ~/.local --strip-components=1 --exclude=README.txt

Программа появится в меню приложений как «Тревалон» (в некоторых средах —
после повторного входа). Из терминала: ~/.local/bin/trevalon-calc или,
если ~/.local/bin есть в PATH, просто trevalon-calc.

Удаление:

  cd ~/.local && xargs -d '\\n' rm -f -- < share/doc/trevalon-calc/FILES

Лицензии. Программа распространяется по лицензии MIT (LICENSE.txt).
В неё встроена библиотека Qt $qt_version (https://www.qt.io), лицензия
GNU LGPL версии 3 (QT-LICENSE-LGPL3.txt, QT-LICENSE-GPL3.txt), сторонние
части Qt со своими лицензиями (QT-THIRD-PARTY.txt) и шрифты
(LIBERATION-FONTS-LICENSE.txt). Все эти файлы — в share/doc/trevalon-calc/.

Исходные тексты программы и Qt, из которых она собрана, приложены к
выпуску рядом с архивом; что это за файлы и как пересобрать программу
с изменённой Qt, сказано в SOURCES.txt.
TEXT

# The corresponding source beside the download, as SOURCES.txt names it.
"$here/../release/release-sources.sh" "$out" "$qt_source"
# Owned by no one in particular, in name order, dated by the commit.
stamp=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
tar -C "$out/stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$stamp" \
    -I 'xz -9e' -cf "$out/$name.tar.xz" "$name"
stat -c '%s bytes: %n' "$stage/bin/trevalon-calc" "$out/$name.tar.xz" "$out/trevalon-calc-$version-source.tar.gz" \
    "$out"/qt6-base_*
