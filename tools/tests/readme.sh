#!/bin/bash
# SPDX-License-Identifier: MIT
# The README speaks Russian throughout (every paragraph outside code blocks
# has Cyrillic in it), and the program's path that it names after the plain
# CMake commands is where the build puts the program.
# Usage: readme.sh SOURCE_DIR PROGRAM_PATH_IN_THE_BUILD_FOLDER (e.g. ui/trevalon-calc)
set -euo pipefail
source "$(dirname "$0")/../stop-message.sh"
source "$(dirname "$0")/../test-harness/harness.sh"
readme=$1/README.md
program=$2

# Paragraphs outside ``` blocks, one a line, that have no Cyrillic letter.
english=$(awk '
    /^```/ { code = !code; next }
    code { next }
    /^[[:space:]]*$/ { if (paragraph != "" && paragraph !~ /[А-Яа-яЁё]/) print paragraph; paragraph = ""; next }
    { paragraph = paragraph " " $0 }
    END { if (paragraph != "" && paragraph !~ /[А-Яа-яЁё]/) print paragraph }' "$readme")
[ -z "$english" ] || fail "README.md has paragraphs without a Russian word:$english"

# The first code block that runs the plain CMake commands ends with the program.
commands=$(awk '/^```/ { if (code && block ~ /cmake --build build/) { print block; exit } code = !code; block = ""; next }
    code { block = block $0 "\n" }' "$readme")
grep -qx 'cmake -S . -B build' <<<"$commands" || fail "README.md: no plain CMake configure command: $commands"
last=$(tail -n 1 <<<"$commands")
[ "$last" = "build/$program" ] || fail "README.md names the program as $last, the build makes build/$program"
echo "README.md: Russian throughout; the plain CMake commands name build/$program"
