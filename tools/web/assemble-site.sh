#!/bin/bash
# SPDX-License-Identifier: MIT
# Puts one program's site together: the page as index.html, Qt's loader
# (qtloader.js, beside the program where Qt's build put it), the program's
# .js and .wasm, the icon, the notices the program owes in licences/ (the
# files the Windows downloads carry, see tools/release/notices.sh, for the parts of
# Qt in the .wasm, with a page listing them that the site's page links), the
# further files named, the service worker that keeps them all (web/service-worker.js
# with the site's files and their digests), and a brotli and a gzip copy of
# every file that compresses, for a static server to send as they are.
# Usage: assemble-site.sh OUT PAGE PROGRAM_JS QT_SOURCE QT_PREFIX [NAME=FILE...]
# Each NAME=FILE is copied to OUT/NAME (the manifest, the icons); a NAME under
# licences/ is a further notice (the fonts' licence, where the program
# carries fonts), and licences/SOURCES.txt=FILE adds FILE's text to SOURCES.txt.
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
out=$1 page=$2 program=$3 qt_source=$4 qt_prefix=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
cp "$page" "$out/index.html"
cp "$(dirname "$program")/qtloader.js" "$program" "${program%.js}.wasm" "$out/"
cp "$here/../../ui/icon/trevalon-calc.svg" "$out/icon.svg"
wasm=$(basename "${program%.js}").wasm
notices=() files=()
for extra; do
    case $extra in
    licences/*) notices+=("${extra#licences/}") ;;
    *) files+=("$extra") ;;
    esac
done
# Qt for the web carries the project's patches too (tools/release/build-qt.sh).
"$here/../release/notices.sh" "$out/licences" "$qt_source" "$qt_prefix" "программу для браузера ($wasm)" \
    --patches "$(cd "$here/../.." && pwd)/web/qt-patches" "${notices[@]}"
{
    cat <<'HTML'
<!DOCTYPE html>
<html lang="ru">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Лицензии и исходные тексты</title></head>
<body>
<h1>Лицензии и исходные тексты</h1>
<p>Калькулятор распространяется по лицензии MIT. В него встроены библиотека Qt (GNU LGPL 3)
и её сторонние части, каждая со своей лицензией. Исходные тексты программы и Qt приложены
к выпуску; что это за файлы, сказано в SOURCES.txt.</p>
<ul>
HTML
    for file in "$out"/licences/*.txt; do
        name=$(basename "$file")
        case $name in
        LICENSE.txt) what="лицензия программы (MIT)" ;;
        QT-LICENSE-LGPL3.txt) what="лицензия Qt: GNU LGPL версии 3" ;;
        QT-LICENSE-GPL3.txt) what="GNU GPL версии 3, на которой стоит LGPL" ;;
        QT-THIRD-PARTY.txt) what="сторонние части Qt в $wasm и их лицензии" ;;
        SOURCES.txt) what="где исходные тексты и как пересобрать программу" ;;
        LIBERATION-FONTS-LICENSE.txt) what="лицензия шрифтов Liberation Sans (SIL OFL 1.1), переименованные подмножества которых встроены в $wasm (см. SOURCES.txt)" ;;
        LIBERATION-FONTS-GPL2.txt) what="GNU GPL версии 2, под которой выпущены файлы пакета шрифтов в Debian (сами шрифты — под SIL OFL 1.1)" ;;
        *) what="что ещё встроено в $wasm" ;;
        esac
        printf '<li><a href="%s">%s</a> — %s</li>\n' "$name" "$name" "$what"
    done
    printf '</ul>\n</body>\n</html>\n'
} >"$out/licences/index.html"
for extra in "${files[@]}"; do
    mkdir -p "$(dirname "$out/${extra%%=*}")"
    cp "${extra#*=}" "$out/${extra%%=*}"
done
"$here/service-worker.sh" "$out" "$here/../../web/service-worker.js"
for file in "$out"/*.html "$out"/*.js "$out"/*.wasm "$out"/*.svg "$out"/*.webmanifest; do
    brotli -f -q 11 -k "$file"
    gzip -f -9 -n -k "$file"
done
