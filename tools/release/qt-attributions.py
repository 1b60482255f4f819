# SPDX-License-Identifier: MIT
"""The third-party parts of a static Qt that a program carries, from Qt's own
qt_attribution.json files, and their notices.

A part counts when the built Qt holds its code: an object in Qt's installed
static libraries (or object files) was compiled from one of the part's files,
or from a file that #includes one (Qt includes some third-party code into its
own sources, the hashes into qcryptographichash.cpp for instance), or a
compiled resource holds one of its files (the fonts Qt for the web carries).
Given the linked program and its nm, an object counts only when the program
holds one of the symbols it defines, so that what the linker left out is left
out here too.

Usage: qt-attributions.py QT_SOURCE QT_PREFIX [--nm NM --binary PROGRAM]
           (--list | --notices TITLE)
--list prints one line per part: its Id, licence and the objects that hold
it; --notices prints every part's name, copyright, licence and licence texts.
"""
import argparse
import json
import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx", ".mm")
HEADER_SUFFIXES = (".h", ".hh", ".hpp")
INCLUDE = re.compile(rb'^\s*#\s*include\s*["<]([^">]+)[">]')
DIRECTIVE = re.compile(rb'^\s*#\s*(\w+)(.*)')


def read_archive(path):
    """(member name, bytes) of each member of a GNU or BSD ar archive."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"!<arch>\n"):
        return
    pos, names = 8, b""
    while pos + 60 <= len(data):
        header = data[pos:pos + 60]
        name = header[:16].decode("ascii", "replace").strip()
        size = int(header[48:58].decode().strip())
        body = data[pos + 60:pos + 60 + size]
        pos += 60 + size + (size & 1)
        if name == "//":
            names = body
            continue
        if name in ("/", "/SYM64/", "__.SYMDEF", "__.SYMDEF SORTED"):
            continue
        if name.startswith("#1/"):  # BSD: the name leads the body
            length = int(name[3:])
            name, body = body[:length].rstrip(b"\0").decode(), body[length:]
        elif name.startswith("/") and name[1:].isdigit():
            start = int(name[1:])
            name = names[start:names.index(b"\n", start)].decode().rstrip("/")
        else:
            name = name.rstrip("/")
        yield name, body


def built_objects(prefix):
    """(library, member, bytes) for every object Qt installed in PREFIX."""
    for top in ("lib", "plugins"):
        for folder, _, files in os.walk(os.path.join(prefix, top)):
            for file in sorted(files):
                path = os.path.join(folder, file)
                if file.endswith(".a"):
                    for member, body in read_archive(path):
                        yield path, member, body
                elif file.endswith((".o", ".obj")):
                    with open(path, "rb") as f:
                        yield path, "", f.read()


def load_entries(source):
    entries = []
    for folder, dirs, files in os.walk(source):
        dirs[:] = sorted(d for d in dirs if d not in ("tests", "examples", "debian", ".pc"))
        if "qt_attribution.json" not in files:
            continue
        path = os.path.join(folder, "qt_attribution.json")
        with open(path, encoding="utf-8") as f:
            data = json.loads(f.read(), strict=False)  # some copyrights span lines
        for entry in data if isinstance(data, list) else [data]:
            if "libs" not in entry.get("QtParts", ["libs"]):
                continue  # build tools and the like: never in a program
            if isinstance(entry.get("Copyright"), list):  # one line an item (Qt 6.8)
                entry["Copyright"] = "\n".join(entry["Copyright"])
            files = entry.get("Files")
            if files:
                # A string of names (Qt 6.4) or a list of them (Qt 6.8).
                names = files if isinstance(files, list) else re.split(r"[,\s]+", files)
                scope = [os.path.normpath(os.path.join(folder, f)) for f in names if f]
                explicit = True
            else:
                scope = [os.path.normpath(os.path.join(folder, entry.get("Path", ".")))]
                explicit = "Path" in entry and not os.path.isdir(scope[0])
            entry["_folder"], entry["_scope"], entry["_explicit"] = folder, scope, explicit
            entries.append(entry)
    return entries


def in_scope(entry, path):
    return any(path == s or path.startswith(s + os.sep) for s in entry["_scope"])


def common_length(a, b):
    return len(os.path.commonpath([a, b]))


class Tree:
    def __init__(self, source):
        self.by_name = {}
        for folder, dirs, files in os.walk(os.path.join(source, "src")):
            for file in files:
                self.by_name.setdefault(file, []).append(os.path.join(folder, file))

    def nearest(self, name, near):
        candidates = self.by_name.get(os.path.basename(name), [])
        if len(candidates) <= 1:
            return candidates[0] if candidates else None
        return max(candidates, key=lambda c: (common_length(c, near), c.endswith(name)))

    def includes(self, path):
        """{file: (included unconditionally, by which file)} for the files
        PATH includes, and those its included code files include."""
        seen, todo = {}, [path]
        while todo:
            current = todo.pop()
            try:
                with open(current, "rb") as f:
                    lines = f.read().splitlines()
            except OSError:
                continue
            depth, guard = 0, None
            for line in lines:
                directive = DIRECTIVE.match(line)
                if not directive:
                    continue
                word, rest = directive.group(1), directive.group(2).strip()
                if word in (b"if", b"ifdef", b"ifndef"):
                    depth += 1
                    if guard is None and word == b"ifndef" and current.endswith(HEADER_SUFFIXES):
                        guard = depth  # the include guard wraps the whole header
                elif word == b"endif":
                    depth -= 1
                elif word == b"include":
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    name = match.group(1).decode("utf-8", "replace")
                    relative = os.path.normpath(os.path.join(os.path.dirname(current), name))
                    found = relative if os.path.isfile(relative) else self.nearest(name, current)
                    if found and found not in seen:
                        seen[found] = (depth <= (1 if guard else 0), current)
                        # Code included as a source, not headers in general:
                        # headers would pull in what the configured build
                        # left out.
                        if found.endswith(SOURCE_SUFFIXES):
                            todo.append(found)
        return seen


def source_of(tree, member, siblings):
    """The source file an object was compiled from, or None (generated)."""
    name = re.sub(r"\.(o|obj)$", "", os.path.basename(member))
    candidates = tree.by_name.get(name, [])
    if len(candidates) <= 1:
        return candidates[0] if candidates else None
    # The same name in two places (zlib's files in FreeType): the one beside
    # the library's other sources.
    return max(candidates, key=lambda c: max((common_length(c, s) for s in siblings), default=0))


def linked_symbols(nm, binary):
    out = subprocess.run([nm, binary], capture_output=True, text=True, check=True).stdout
    return {line.split()[-1] for line in out.splitlines() if len(line.split()) >= 2}


def defined_symbols(nm, library):
    """{member: defined external symbols} of an archive or object."""
    out = subprocess.run([nm, "--defined-only", "--extern-only", "-A", "-P", library],
                         capture_output=True, text=True).stdout
    symbols = {}
    for line in out.splitlines():
        where, _, rest = line.partition(": ")
        parts = rest.split()
        if len(parts) < 2 or parts[1] in "VvWw":
            continue  # weak and inline definitions are in many objects
        member = where[len(library) + 1:-1] if where.startswith(library + "[") else ""
        symbols.setdefault(member, set()).add(parts[0])
    return symbols


def find_parts(source, prefix, nm=None, binary=None):
    source = os.path.abspath(source)
    tree, entries = Tree(source), load_entries(source)
    objects = list(built_objects(prefix))
    program = linked_symbols(nm, binary) if binary else None
    by_library = {}
    for library, member, body in objects:
        by_library.setdefault(library, []).append((member, body))
    owners = {}
    if program is not None:
        # An object is in the program when the program holds a symbol that
        # object alone defines: the inline functions many objects define
        # prove nothing.
        defined = {library: defined_symbols(nm, library) for library in by_library}
        for library, members in defined.items():
            for member, symbols in members.items():
                for symbol in symbols:
                    owners[symbol] = None if symbol in owners else (library, member)
        linked = {owner for symbol, owner in owners.items() if owner and symbol in program}
    holders = {id(e): [] for e in entries}
    for library, members in sorted(by_library.items()):
        plain = [tree.by_name[re.sub(r"\.(o|obj)$", "", m)][0] for m, _ in members
                 if len(tree.by_name.get(re.sub(r"\.(o|obj)$", "", m), [])) == 1]
        for member, body in members:
            if program is not None and (library, member) not in linked:
                continue  # the linker left it out
            label = os.path.relpath(library, prefix) + (f"({member})" if member else "")
            compiled = source_of(tree, member or library, plain)
            files = tree.includes(compiled) if compiled else {}
            if compiled:
                files[compiled] = (True, None)
            for entry in entries:
                hit = None
                for path, (unconditional, includer) in sorted(
                        files.items(), key=lambda f: (f[0] != compiled, f[0].endswith(HEADER_SUFFIXES), f[0])):
                    # A header counts only where a part names it, and where
                    # it is surely included (Qt's headers for other
                    # platforms sit behind conditionals) or third-party
                    # code includes it.
                    if in_scope(entry, path) and (not path.endswith(HEADER_SUFFIXES) or entry["_explicit"] and (
                            unconditional or any(in_scope(e, includer) for e in entries if includer))):
                        hit = os.path.relpath(path, source)
                        break
                if hit is None and compiled is None:
                    # A compiled resource names the files it holds in UTF-16.
                    for path in entry["_scope"]:
                        if os.path.isfile(path) and os.path.basename(path).encode("utf-16-be") in body:
                            hit = os.path.relpath(path, source)
                            break
                if hit:
                    holders[id(entry)].append(f"{label}: {hit}")
    return [(e, holders[id(e)]) for e in entries if holders[id(e)]]


def licence_files(entry):
    names = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    return [os.path.normpath(os.path.join(entry["_folder"], n)) for n in names]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("prefix")
    parser.add_argument("--nm")
    parser.add_argument("--binary")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--notices")
    args = parser.parse_args()
    if bool(args.nm) != bool(args.binary):
        parser.error("--nm and --binary go together")
    parts = find_parts(args.source, args.prefix, args.nm, args.binary)
    if args.list:
        for entry, holders in parts:
            print(f"{entry['Id']}\t{entry.get('LicenseId') or entry.get('License', '')}\t{holders[0]}")
        return
    out = sys.stdout
    out.write(args.notices + "\n")
    for entry, _ in parts:
        out.write("\n" + "=" * 72 + "\n")
        out.write(f"{entry.get('Name', entry['Id'])} [{entry['Id']}]\n")
        for key, label in (("Version", "Version"), ("Homepage", "Homepage"), ("QtUsage", "Used"),
                           ("License", "License"), ("LicenseId", "SPDX")):
            if entry.get(key):
                out.write(f"{label}: {entry[key]}\n")
        if entry.get("Copyright"):
            out.write("\n" + entry["Copyright"].strip() + "\n")
        for path in licence_files(entry):
            with open(path, encoding="utf-8", errors="replace") as f:
                out.write(f"\n---- {os.path.basename(path)} ----\n\n" + f.read().rstrip() + "\n")


if __name__ == "__main__":
    main()
