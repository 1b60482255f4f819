#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A subset of a TrueType face for the programs that carry it (the web page,
the Windows program, the Linux download): the glyphs of the characters
given (and those its layout features reach from them), every layout feature,
the legacy kerning table, the hinting, the metrics and the notices as the
full face has them, under another family name. Only a face under the SIL
Open Font License is cut, the licence the notice names. It reserves a
face's name for the face unmodified: a subset must not carry it, so the
family, full, unique and PostScript names are given the new family in place
of the old. The subset asks to be smoothed at every size: the full face
asks for unsmoothed text at small sizes (Liberation Sans from 9 to 17
pixels), which wine's GDI draws with its stems merged ("0000");
FreeType, which draws it in the browser and on Linux, does not read that
table. NOTICE gets what a download says of the faces it carries: what
they are made from, and under which licence.

Usage: subset-font.py FAMILY UNICODES NOTICE FONT=OUT...
UNICODES are pyftsubset's: "U+0020-007E,U+2116,..."."""
import os
import sys
import textwrap

from fontTools import subset
from fontTools.ttLib import TTFont

# The names that hold the family: family, unique, full, PostScript,
# typographic family, compatible full, WWS family, variations PostScript prefix.
FAMILY_NAMES = (1, 3, 4, 6, 16, 18, 21, 25)
LICENCE_DESCRIPTION = 13
# Gridfitted and smoothed, symmetrically too, up to the largest size.
SMOOTHED_AT_EVERY_SIZE = {0xFFFF: 0x000F}


def rename(font, family):
    names = font["name"]
    old = names.getDebugName(16) or names.getDebugName(1)
    old_postscript = old.replace(" ", "")
    postscript = family.replace(" ", "")
    for record in names.names:
        if record.nameID not in FAMILY_NAMES:
            continue
        record.string = record.toUnicode().replace(old, family).replace(old_postscript, postscript)


def subset_face(source, out, family, unicodes):
    """Cuts and renames one face; returns its family, style and version as
    the full face names them."""
    options = subset.Options()
    options.layout_features = ["*"]
    options.layout_scripts = ["*"]
    options.legacy_kern = True
    options.hinting = True
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    # The metrics stay the full face's: its bounds, widest advance, average
    # width and timestamp are not recomputed for the glyphs left.
    options.recalc_bounds = False
    options.recalc_average_width = False
    options.recalc_timestamp = False
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    names = font["name"]
    if "Open Font License" not in (names.getDebugName(LICENCE_DESCRIPTION) or ""):
        sys.exit(f"{source}: not under the SIL Open Font License, which the notice names")
    original = (names.getDebugName(16) or names.getDebugName(1), names.getDebugName(17) or names.getDebugName(2),
                names.getDebugName(5).removeprefix("Version ").split(";")[0])
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    rename(font, family)
    if "gasp" in font:
        font["gasp"].version = 1
        font["gasp"].gaspRange = dict(SMOOTHED_AT_EVERY_SIZE)
    font.save(out)
    return original


def main():
    if len(sys.argv) < 5 or any("=" not in face for face in sys.argv[4:]):
        sys.exit(__doc__)
    family, unicodes, notice = sys.argv[1:4]
    faces = [face.split("=", 1) for face in sys.argv[4:]]
    made = [(os.path.basename(out), subset_face(source, out, family, subset.parse_unicodes(unicodes)))
            for source, out in faces]
    files = ", ".join(name for name, _ in made)
    originals = sorted({(original, version) for _, (original, _, version) in made})
    styles = ", ".join(style for _, (_, style, _) in made)
    sources = "; ".join(f"{original} версии {version}" for original, version in originals)
    characters = unicodes.replace(",", ", ")
    text = (f"Шрифты «{family}» ({files}), встроенные в программу, — подмножества шрифтов {sources}"
            f" ({styles}), в которых оставлены только знаки {characters}, и они просят сглаживать их"
            " при любом размере. Они переименованы, как лицензия"
            " SIL Open Font License 1.1 требует от изменённых шрифтов (имена исходных шрифтов"
            " зарезервированы за неизменёнными), и распространяются на той же лицензии"
            " (LIBERATION-FONTS-LICENSE.txt). Подмножества вырезаются при сборке из шрифтов пакета Debian"
            " fonts-liberation (в Debian 12 — fonts-liberation2) сценарием tools/web/subset-font.py, который"
            " лежит в архиве исходных текстов программы.")
    with open(notice, "w", encoding="utf-8") as out:
        out.write("\nШрифты\n\n" + textwrap.fill(text, 76, break_on_hyphens=False) + "\n")


if __name__ == "__main__":
    main()
