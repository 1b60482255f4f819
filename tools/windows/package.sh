#!/bin/bash
# What Windows users download, into OUT: a zip (the program, stripped; its
# licence; Qt's licences and those of the libraries built into it; a short
# readme in Russian saying where the sources are) and an installer made by
# NSIS from the same files.
# Usage: package.sh PROGRAM.exe QT_PREFIX OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$1
qt=$2
out=$3
version=$(sed -n 's/^project(trevalon-calc VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")/\1/p' "$qt/lib/cmake/Qt6/Qt6ConfigVersion.cmake")
qt_source=$("$here/../release/fetch-qt-source.sh" "$(dirname "$qt")/qt-source")
name=trevalon-calc-$version-windows-x64
stage=$out/stage/$name
rm -rf "$stage" "$out/$name.zip" "$out/$name-setup.exe"
mkdir -p "$stage"

x86_64-w64-mingw32-strip -o "$stage/trevalon-calc.exe" "$program"
crlf() { sed 's/$/\r/' "$@"; } # Notepad of Windows before 10 shows LF-only text on one line
crlf "$root/LICENSE" >"$stage/LICENSE.txt"
crlf "$qt_source/LICENSES/LGPL-3.0-only.txt" >"$stage/QT-LICENSE-LGPL3.txt"
crlf "$qt_source/LICENSES/GPL-3.0-only.txt" >"$stage/QT-LICENSE-GPL3.txt"
{
    echo "Библиотеки, встроенные в Qt $qt_version, и их лицензии."
    for library in zlib libpng pcre2 harfbuzz-ng md4c double-conversion; do
        for licence in "$qt_source/src/3rdparty/$library"/{LICENSE,COPYING,LICENCE}*; do
            [ -f "$licence" ] || continue
            printf '\n==== %s (%s) ====\n\n' "$library" "$(basename "$licence")"
            cat "$licence"
        done
    done
} | crlf >"$stage/QT-THIRD-PARTY.txt"
crlf >"$stage/README.txt" <<TEXT
Тревалон — калькулятор затрат, версия $version

Программа считает, сколько золота (GOLD) и QP стоит обустроить помещение
Ордена или Клана. Отметьте нужное, впишите числа и нажмите «Подсчитать».

Запуск: trevalon-calc.exe, установка не нужна. Нужна 64-разрядная
Windows 8.1 или новее. Удаление: удалите папку с программой.

Лицензии. Программа распространяется по лицензии MIT (LICENSE.txt).
В неё встроена библиотека Qt $qt_version (https://www.qt.io), лицензия
GNU LGPL версии 3 (QT-LICENSE-LGPL3.txt, QT-LICENSE-GPL3.txt), и
библиотеки, встроенные в Qt (QT-THIRD-PARTY.txt).

Исходные тексты. Программа: в репозитории проекта, вместе со сценарием
сборки для Windows (./build.sh windows), которым можно пересобрать
программу с изменённой Qt. Qt: пакет исходных текстов qt6-base $qt_version
в архиве Debian (apt-get source qt6-base) и https://download.qt.io.
TEXT

(cd "$out/stage" && zip -q -9 -X -r "$out/$name.zip" "$name")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
    -DICON="$root/ui/icon/trevalon-calc.ico" -DOUTFILE="$out/$name-setup.exe" \
    "$root/packaging/windows/installer.nsi"
stat -c '%s bytes: %n' "$out/$name.zip" "$out/$name-setup.exe"
