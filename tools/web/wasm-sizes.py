#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where the bytes of a .wasm come from, read from wasm-ld's link map (link
with -Wl,-Map=FILE): the code and data each object file brings, summed by
object file (the Qt source file it was compiled from) or by library, largest
first. The sizes are wasm-ld's, before wasm-opt shrinks the module, so they
are shares to choose by, not the final bytes.

Usage: wasm-sizes.py MAP [objects|libraries] [COUNT]"""
import collections
import re
import sys

# An input line: address, offset, size (hexadecimal), then the input, indented
# deeper than its output section's name: "lib.a(file.o):(symbol)" or
# "file.o:(symbol)".
LINE = re.compile(r"^\s*(?:[0-9a-f]+|-)\s+[0-9a-f]+\s+([0-9a-f]+)\s+(\S.*)$")
INPUT = re.compile(r"^(?:(?P<lib>[^()\s]+\.a)\((?P<member>[^()]+)\)|(?P<object>[^()\s:]+\.o)):\((?P<symbol>.*)\)$")


def read(path):
    """(library, object, section, size) for each input the map lists."""
    section = None
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = LINE.match(line)
            if not match:
                continue
            size, rest = int(match.group(1), 16), match.group(2).strip()
            found = INPUT.match(rest)
            if not found:
                if re.fullmatch(r"[A-Z]+|\.[\w.]+", rest):
                    section = rest  # an output section: CODE, DATA, .rodata...
                continue
            library = (found.group("lib") or "(program)").rsplit("/", 1)[-1]
            member = (found.group("member") or found.group("object")).rsplit("/", 1)[-1]
            yield library, member, section, size


def main():
    path = sys.argv[1]
    by = sys.argv[2] if len(sys.argv) > 2 else "objects"
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    totals = collections.Counter()
    code = collections.Counter()
    for library, member, section, size in read(path):
        key = library if by == "libraries" else f"{library}:{member}"
        totals[key] += size
        if section == "CODE":
            code[key] += size
    whole = sum(totals.values())
    print(f"{'bytes':>10} {'code':>10}  {'share':>6}  input")
    for key, size in totals.most_common(count):
        print(f"{size:>10,} {code[key]:>10,}  {100 * size / whole:5.1f}%  {key}")
    print(f"{whole:>10,} {sum(code.values()):>10,}  100.0%  all inputs")


if __name__ == "__main__":
    main()
