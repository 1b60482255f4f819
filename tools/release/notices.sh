#!/bin/bash
# SPDX-License-Identifier: MIT
# The notices a download of the program owes, into OUT: the program's
# licence, Qt's licences, the notices of the third-party parts the built Qt
# holds (from Qt's own attribution files, see qt-attributions.py), and where
# the sources are. Every download carries the same files, as text Notepad of
# Windows 8.1 reads (UTF-8 with a byte-order mark, CRLF) and a browser too.
# Usage: notices.sh OUT QT_SOURCE QT_PREFIX TITLE [--nm NM --binary PROGRAM] [--patches DIR] [NAME=FILE...]
# TITLE names the built program in QT-THIRD-PARTY.txt; --patches names the
# folder of the program's own patches laid onto Qt after Debian's (the web
# build's, web/qt-patches/*.patch in name order; none if it holds none);
# NAME=FILE adds a notice of what else the program carries (the fonts of the web's);
# SOURCES.txt=FILE adds FILE's text to SOURCES.txt (what those fonts are made from).
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$1 qt_source=$2 qt_prefix=$3 title=$4
shift 4
scan=() patches=()
if [ "${1:-}" = --nm ]; then
    scan=(--nm "$2" --binary "$4")
    shift 4
fi
if [ "${1:-}" = --patches ]; then
    patches_dir=$2
    shift 2
    for patch in "$patches_dir"/*.patch; do
        [ -f "$patch" ] && patches+=("${patches_dir#"$root/"}/$(basename "$patch")")
    done
fi

text() { printf '\xef\xbb\xbf'; sed 's/\r$//; s/$/\r/' "$@"; }
version=$(sed -n 's/^project(trevalon-calc VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
debian_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$qt_source/debian/changelog")
upstream=${debian_version%%+*}
mkdir -p "$out"
text "$root/LICENSE" >"$out/LICENSE.txt"
text "$qt_source/LICENSES/LGPL-3.0-only.txt" >"$out/QT-LICENSE-LGPL3.txt"
text "$qt_source/LICENSES/GPL-3.0-only.txt" >"$out/QT-LICENSE-GPL3.txt"
/usr/bin/python3 "$here/qt-attributions.py" "$qt_source" "$qt_prefix" "${scan[@]}" \
    --notices "Сторонние части Qt $upstream, встроенные в $title, и их лицензии (из файлов qt_attribution.json исходных текстов Qt)." \
    | text >"$out/QT-THIRD-PARTY.txt"
sources_more=()
for extra; do
    if [ "${extra%%=*}" = SOURCES.txt ]; then
        sources_more+=("${extra#*=}")
    else
        text "${extra#*=}" >"$out/${extra%%=*}"
    fi
done

# Debian's own name for each file of its source package, as apt-get source
# fetched them.
dsc=qt6-base_${debian_version#*:}.dsc
read -ra sources <<<"$dsc $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* //p' "$qt_source/../$dsc" | tr '\n' ' ')"
{
    cat <<TEXT
Исходные тексты

Программа «Тревалон — калькулятор затрат» $version: архив
trevalon-calc-$version-source.tar.gz, приложенный к выпуску рядом с этим
файлом. В нём и сценарии сборки: ./build.sh windows собирает программу для
Windows, ./build.sh linux — для Linux, ./build.sh web — для браузера,
каждый раз из исходных текстов Qt, указанных ниже, поэтому программу можно
пересобрать с изменённой Qt.

В программу встроена библиотека Qt $upstream (модули Core, Gui, Widgets),
лицензия GNU LGPL версии 3 (QT-LICENSE-LGPL3.txt и QT-LICENSE-GPL3.txt).
Она собрана из пакета исходных текстов Debian
qt6-base $debian_version с заплатами Debian (debian/patches)${patches:+ и этой программы}. Файлы пакета
приложены к выпуску рядом с программой:

$(printf '  %s\n' "${sources[@]}")

Распаковка: dpkg-source -x $dsc (заплаты
накладываются сами). Тот же пакет есть в архиве Debian:
https://snapshot.debian.org/package/qt6-base/${debian_version//+/%2B}/

Заплаты Debian, в порядке наложения:
$(sed -n 's/^\([^#[:space:]].*\)/  \1/p' "$qt_source/debian/patches/series")
TEXT
    if [ ${#patches[@]} -gt 0 ]; then
        cat <<TEXT

Поверх заплат Debian на Qt наложены заплаты этой программы (patch -p1),
в таком порядке; они лежат в архиве исходных текстов программы:
$(printf '  %s\n' "${patches[@]}")
TEXT
    fi
    [ ${#sources_more[@]} -eq 0 ] || cat "${sources_more[@]}"
} | text >"$out/SOURCES.txt"
