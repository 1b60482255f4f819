#!/bin/bash
# SPDX-License-Identifier: MIT
# What Windows users download, into OUT: a zip (the program, stripped; the
# notices it owes, see tools/release/notices.sh; a short readme in Russian) and an
# installer made by NSIS from the same files, with a readme of its own and
# the side pictures of packaging/windows (tools/release/render-icons.sh); the
# notices name the carried faces' licence and what they are made from; and
# beside them the corresponding source: the program's, and Debian's source
# package of Qt that Qt for Windows was built from.
# Usage: package.sh PROGRAM.exe QT_PREFIX OUT FONT_LICENCE FONT_NOTICE
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$1 qt=$2 out=$3 font_licence=$4 font_notice=$5
version=$(sed -n 's/^project(trevalon-calc VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")/\1/p' "$qt"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake)
[ -n "$qt_version" ] || { echo "no Qt version in $qt/lib/cmake/Qt6" >&2; exit 1; }
qt_source=$("$here/../release/fetch-qt-source.sh" "$(dirname "$qt")/qt-source")
name=trevalon-calc-$version-windows-x64
stage=$out/stage/$name
rm -rf "$out/stage" "$out/$name.zip" "$out/$name-setup.exe"
mkdir -p "$stage"

x86_64-w64-mingw32-strip -o "$stage/trevalon-calc.exe" "$program"
# The notices from the unstripped program: the symbols tell which of Qt's
# objects the linker took.
"$here/../release/notices.sh" "$stage" "$qt_source" "$qt" "программу для Windows (trevalon-calc.exe)" \
    --nm x86_64-w64-mingw32-nm --binary "$program" \
    LIBERATION-FONTS-LICENSE.txt="$font_licence" LIBERATION-FONTS-GPL2.txt=/usr/share/common-licenses/GPL-2 \
    SOURCES.txt="$font_notice"
text() { printf '\xef\xbb\xbf'; sed 's/$/\r/'; } # as Notepad of Windows 8.1 reads it
about="Тревалон — калькулятор затрат, версия $version

Программа считает, сколько золота (GOLD) и QP стоит обустроить помещение
Ордена или Клана. Отметьте нужное, впишите числа и нажмите «Подсчитать».
Нужна 64-разрядная Windows 8.1 или новее."
licences="Лицензии. Программа распространяется по лицензии MIT (LICENSE.txt).
В неё встроена библиотека Qt $qt_version (https://www.qt.io), лицензия
GNU LGPL версии 3 (QT-LICENSE-LGPL3.txt, QT-LICENSE-GPL3.txt),
сторонние части Qt со своими лицензиями (QT-THIRD-PARTY.txt) и шрифты
(LIBERATION-FONTS-LICENSE.txt).

Исходные тексты программы и Qt, из которых она собрана, приложены к
выпуску рядом с программой; что это за файлы и как пересобрать программу
с изменённой Qt, сказано в SOURCES.txt."
text >"$stage/README.txt" <<TEXT
$about

Запуск: trevalon-calc.exe, установка не нужна. Удаление: удалите папку
с программой.

$licences
TEXT
# The installed copy's readme tells how it was installed and is removed.
mkdir -p "$out/stage/installed"
text >"$out/stage/installed/README.txt" <<TEXT
$about

Программа установлена в эту папку. Запуск: меню «Пуск» → «Тревалон».
Удаление: «Параметры» → «Приложения» → «Тревалон — калькулятор затрат» →
«Удалить» (или «Программы и компоненты» в панели управления), или
uninstall.exe в этой папке.

$licences
TEXT
# What the installer puts in place and its uninstaller removes: the zip's
# files, each by name.
(
    cd "$stage"
    for file in *; do
        [ "$file" = README.txt ] && from=$out/stage/installed/README.txt || from=$stage/$file
        printf 'File "/oname=%s" "%s"\n' "$file" "$from" >&3
        # shellcheck disable=SC2016 # NSIS's variable, for makensis
        printf 'Delete "$INSTDIR\\%s"\n' "$file" >&4
    done
) 3>"$out/stage/install-files.nsh" 4>"$out/stage/uninstall-files.nsh"

# The corresponding source beside the downloads, as SOURCES.txt names it.
"$here/../release/release-sources.sh" "$out" "$qt_source"
(cd "$out/stage" && zip -q -9 -X -r "$out/$name.zip" "$name")
# The side pictures as the installer loads them: BMP, 24 bits a pixel.
mkdir -p "$out/stage/pictures"
for picture in "$root"/packaging/windows/side-*.png; do
    convert "$picture" -type TrueColor "BMP3:$out/stage/pictures/$(basename "$picture" .png).bmp"
done
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DPICTURES="$out/stage/pictures" \
    -DICON="$root/ui/icon/trevalon-calc.ico" -DOUTFILE="$out/$name-setup.exe" -DFILES="$out/stage" \
    "$root/packaging/windows/installer.nsi"
stat -c '%s bytes: %n' "$out/$name.zip" "$out/$name-setup.exe" "$out/trevalon-calc-$version-source.tar.gz" "$out"/qt6-base_*
