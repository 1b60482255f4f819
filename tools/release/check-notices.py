# SPDX-License-Identifier: MIT
"""Checks the notices a download carries (see notices.sh) against the build.

In DIR: the program's licence, Qt's LGPL and GPL texts, where the sources
are, and QT-THIRD-PARTY.txt holding, for every third-party part of Qt the
built program holds (qt-attributions.py works them out afresh from Qt's
attribution files and the built Qt), its name, copyright and the text of
each of its licence files; nothing of Qt's own attribution data missing;
every text readable by Notepad of Windows 8.1 (UTF-8 with a byte-order mark,
CRLF). With --release, the source files SOURCES.txt names must lie there;
with --page, that web page must link DIR's index.html, which links each file.
With --patches, SOURCES.txt must name each of the folder's patches (the
program's own, laid onto Qt after Debian's) and no other.
With --fonts, the faces in that folder are those the program carries: DIR
must hold their licence (LIBERATION-FONTS-LICENSE.txt, the SIL Open Font
License 1.1) and SOURCES.txt must say that they are renamed and name each by
its family, which, like every name of the face that holds the family, must
carry none of the licence's reserved font names.
Each --same-as folder must carry the same notice files with the same texts
(QT-THIRD-PARTY.txt excepted: each build's own parts; and of SOURCES.txt only
what it says of the program, as each build may be of another Qt).

Usage: check-notices.py DIR QT_SOURCE QT_PREFIX [--nm NM --binary PROGRAM] [--patches DIR]
           [--release FOLDER] [--page PAGE] [--fonts FOLDER] [--same-as OTHER_DIR]... [--same-as-built PATTERN]...
Prints what it found; exits 1 naming each fault.
"""
import argparse
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
qt_attributions = __import__("qt-attributions")

NOTICES = ["LICENSE.txt", "QT-LICENSE-LGPL3.txt", "QT-LICENSE-GPL3.txt", "QT-THIRD-PARTY.txt", "SOURCES.txt"]
FONT_LICENCE = "LIBERATION-FONTS-LICENSE.txt"
BOM = b"\xef\xbb\xbf"
# The names of a face that hold its family (subset-font.py renames them).
FAMILY_NAMES = (1, 3, 4, 6, 16, 18, 21, 25)


def plain(data):
    """The text without its byte-order mark and with LF line ends."""
    return data.removeprefix(BOM).replace(b"\r\n", b"\n").decode("utf-8")


def shared(name, text):
    """What of a notice every build carries alike: of SOURCES.txt, what
    comes before the paragraph on Qt."""
    return text.split("\nВ программу встроена библиотека Qt")[0] if name == "SOURCES.txt" else text


def check_fonts(folder, licence, sources):
    """The faults of the carried faces' notices."""
    from fontTools.ttLib import TTFont
    faults = []
    if "SIL OPEN FONT LICENSE Version 1.1" not in licence:
        faults.append(f"{FONT_LICENCE}: no SIL Open Font License 1.1")
    # "with Reserved Font Name Liberation.", "with Reserved Font Arimo, Tinos and Cousine."
    reserved = [name.strip() for names in re.findall(r"with Reserved Font(?: Names?)? ([^.]+)\.", licence)
                for name in re.split(r",| and ", names) if name.strip()]
    if not reserved:
        faults.append(f"{FONT_LICENCE}: no reserved font name")
    if "переименованы" not in sources:
        faults.append("SOURCES.txt does not say that the carried faces are renamed")
    faces = sorted(name for name in os.listdir(folder) if name.endswith((".ttf", ".otf")))
    if not faces:
        faults.append(f"no faces in {folder}")
    for face in faces:
        names = TTFont(os.path.join(folder, face))["name"]
        family = names.getDebugName(16) or names.getDebugName(1)
        if f"«{family}»" not in sources:
            faults.append(f"SOURCES.txt does not name the carried family «{family}» ({face})")
        for record in names.names:
            text = record.toUnicode()
            if record.nameID in FAMILY_NAMES and any(name in text for name in reserved):
                faults.append(f"{face}: name {record.nameID} «{text}» carries a reserved font name {reserved}")
        print(f"{face}: {family}, none of the reserved names {reserved}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("source")
    parser.add_argument("prefix")
    parser.add_argument("--nm")
    parser.add_argument("--binary")
    parser.add_argument("--release")
    parser.add_argument("--patches", help="the folder of the program's own patches to Qt")
    parser.add_argument("--same-as", action="append", default=[])
    parser.add_argument("--page", help="a web page that must link DIR's index.html, which links each notice")
    parser.add_argument("--fonts", help="the folder of the faces the program carries")
    parser.add_argument("--same-as-built", action="append", default=[],
                        help="a --same-as folder given as a pattern, compared with where it is built")
    args = parser.parse_args()
    for pattern in args.same_as_built:
        found = glob.glob(pattern)
        args.same_as += found
        print(f"compared with {found[0]}" if found else f"nothing built as {pattern}: not compared")
    faults = []
    texts = {}
    for name in NOTICES + ([FONT_LICENCE] if args.fonts else []):
        path = os.path.join(args.dir, name)
        if not os.path.isfile(path):
            faults.append(f"{name} missing")
            continue
        with open(path, "rb") as f:
            data = f.read()
        if not data.startswith(BOM):
            faults.append(f"{name}: no byte-order mark (Notepad before Windows 10 1903 reads it as ANSI)")
        if re.search(rb"(?<!\r)\n", data):
            faults.append(f"{name}: lines end in LF alone")
        texts[name] = plain(data)

    notices = texts.get("QT-THIRD-PARTY.txt", "")
    parts = qt_attributions.find_parts(args.source, args.prefix, args.nm, args.binary)
    for entry, holders in parts:
        section = re.search(r"^={72}\n.* \[" + re.escape(entry["Id"]) + r"\]\n(.*?)(?=^={72}$|\Z)", notices, re.M | re.S)
        if not section:
            faults.append(f"QT-THIRD-PARTY.txt: no notice of {entry['Id']}, which {holders[0]} holds")
            continue
        body = section.group(1)
        copyright = entry.get("Copyright", "").strip()
        if copyright and copyright not in body:
            faults.append(f"QT-THIRD-PARTY.txt: {entry['Id']} without its copyright")
        if not (entry.get("LicenseId") or entry.get("License")):
            faults.append(f"{entry['Id']}: Qt names no licence")
        for path in qt_attributions.licence_files(entry):
            with open(path, encoding="utf-8", errors="replace") as f:
                if f.read().strip().replace("\r\n", "\n") not in body:
                    faults.append(f"QT-THIRD-PARTY.txt: {entry['Id']} without {os.path.basename(path)}")
        print(f"{entry['Id']}: {entry.get('LicenseId') or entry.get('License')} ({holders[0]})")
    listed = set(re.findall(r"^={72}\n.* \[([^\]\n]+)\]$", notices, re.M))
    extra = listed - {entry["Id"] for entry, _ in parts}
    if extra:
        faults.append(f"QT-THIRD-PARTY.txt: notices of parts the program does not hold: {sorted(extra)}")

    sources = texts.get("SOURCES.txt", "")
    changelog = os.path.join(args.source, "debian", "changelog")
    with open(changelog, encoding="utf-8") as f:
        debian_version = re.match(r"\S+ \(([^)]+)\)", f.readline()).group(1)
    if f"qt6-base {debian_version} " not in sources:
        faults.append(f"SOURCES.txt does not name qt6-base {debian_version}")
    with open(os.path.join(args.source, "debian", "patches", "series"), encoding="utf-8") as f:
        for patch in re.findall(r"^([^#\s]\S*)", f.read(), re.M):
            if patch not in sources:
                faults.append(f"SOURCES.txt does not name Debian's patch {patch}")
    if args.patches is not None:
        ours = sorted(name for name in os.listdir(args.patches) if name.endswith(".patch")) \
            if os.path.isdir(args.patches) else []
        named = re.findall(r"^  \S*/([^/\s]+\.patch)$", sources, re.M)
        if named != ours:
            faults.append(f"SOURCES.txt names the program's patches {named}, not those of {args.patches}: {ours}")
    files = re.findall(r"^  (\S+\.(?:dsc|tar\.\w+))$", sources, re.M) + re.findall(r"(trevalon-calc-[\d.]+-source\.tar\.gz)", sources)
    if not any(f.endswith(".dsc") for f in files) or not any("source.tar" in f for f in files):
        faults.append(f"SOURCES.txt names no Qt source package or no program source: {files}")
    if args.release:
        for name in files:
            if not os.path.isfile(os.path.join(args.release, name)):
                faults.append(f"{name}, which SOURCES.txt names, is not beside the download in {args.release}")

    if args.fonts:
        faults += check_fonts(args.fonts, texts.get(FONT_LICENCE, ""), sources)

    for other in args.same_as:
        for name in NOTICES:
            path = os.path.join(other, name)
            if not os.path.isfile(path):
                faults.append(f"{other}: {name} missing")
            elif name != "QT-THIRD-PARTY.txt" and name in texts:
                with open(path, "rb") as f:
                    if shared(name, plain(f.read())) != shared(name, texts[name]):
                        faults.append(f"{name} differs between {args.dir} and {other}")

    if args.page:
        with open(args.page, encoding="utf-8") as f:
            links = re.findall(r'href="([^"#?]+)"', f.read())
        index = os.path.join(args.dir, "index.html")
        base = os.path.dirname(os.path.abspath(args.page))
        if not any(os.path.abspath(os.path.join(base, link)) == os.path.abspath(index) for link in links):
            faults.append(f"{args.page} links no {index}")
        elif os.path.isfile(index):
            with open(index, encoding="utf-8") as f:
                listed = set(re.findall(r'href="([^"]+)"', f.read()))
            for name in sorted(os.listdir(args.dir)):
                if name != "index.html" and name not in listed:
                    faults.append(f"{index} links no {name}")

    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    if faults:
        sys.exit(1)
    print(f"{args.dir}: every notice, {len(parts)} third-party parts of Qt")


if __name__ == "__main__":
    main()
