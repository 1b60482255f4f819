#!/bin/bash
# Puts one program's site together: the page as index.html, the program's
# .js and .wasm, the icon, the fonts' licence where the program carries the
# fonts, the service worker that keeps them (web/service-worker.js with the
# site's files and their digests), and a brotli and a gzip copy of every
# file that compresses, for a static server to send as they are.
# Usage: assemble-site.sh OUT PAGE PROGRAM_JS [NAME=FILE...]
# Each NAME=FILE is copied to OUT/NAME (the fonts' licence, for instance).
set -euo pipefail
out=$1 page=$2 program=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
cp "$page" "$out/index.html"
cp "$program" "${program%.js}.wasm" "$out/"
cp "$here/../../ui/icon/trevalon-calc.svg" "$out/icon.svg"
for extra; do
    mkdir -p "$(dirname "$out/${extra%%=*}")"
    cp "${extra#*=}" "$out/${extra%%=*}"
done
"$here/service-worker.sh" "$out" "$here/../../web/service-worker.js"
for file in "$out"/*.html "$out"/*.js "$out"/*.wasm "$out"/*.svg "$out"/*.webmanifest; do
    brotli -f -q 11 -k "$file"
    gzip -f -9 -n -k "$file"
done
