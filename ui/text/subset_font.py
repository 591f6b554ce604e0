#!/usr/bin/python3
# Makes a font for the page: one IPA Gothic cut cut down to the characters the game shows, under a new name.
#
# Usage: subset_font.py SOURCE.ttf OUTPUT.ttf "New Family Name"
# The IPA Font License lets a derived font be shipped only under a name without the original's, so every name
# record that names the font is replaced; copyright, licence and vendor records stay. The TrueType instructions
# (fpgm, prep, cvt and each glyph's own) are kept, so hinted glyphs come out pixel for pixel as from the source.
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The counters' digits and minus sign, and the start button's caption.
SHOWN_CHARACTERS = "0123456789-O"

# name IDs that carry the font's name: family, unique ID, full name, PostScript name, typographic family,
# WWS family and the full names of the other platforms.
NAME_IDS = (1, 3, 4, 6, 16, 21)


def main(source, output, family):
    subset.main([
        source,
        f"--text={SHOWN_CHARACTERS}",
        f"--output-file={output}",
        "--hinting",
        "--notdef-outline",
        "--layout-features=",
        "--name-IDs=*",
        "--name-languages=*",
        "--name-legacy",
    ])
    font = TTFont(output)
    names = font["name"]
    postscript = family.replace(" ", "")
    for record in list(names.names):
        if record.nameID in NAME_IDS:
            value = postscript if record.nameID == 6 else family
            names.setName(value, record.nameID, record.platformID, record.platEncID, record.langID)
    leftovers = [str(r) for r in names.names if r.nameID in NAME_IDS and "IPA" in str(r)]
    if leftovers:
        sys.exit(f"subset_font: the original name is still in {output}: {leftovers}")
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: subset_font.py SOURCE.ttf OUTPUT.ttf FAMILY")
    main(*sys.argv[1:])
