#!/usr/bin/python3
"""Makes "Digital Readout Upright.ttf" from a DSEG7 face (fonts-dseg, OFL).

The program draws its counters at 70 pixels and right-aligns values over an
unlit "888", so every digit, the minus and the blank must share one advance,
and the countdown draws a digit at twice the size inside a 96 x 116 box.
DSEG7 digits are a full em high and 0.816 em wide; this scales the outlines
to 62 %, gives every digit-wide glyph (blank included) an advance of 32
pixels at 70 pixels and lifts the baseline so the glyphs sit within the top
50 pixels of the line. The reserved name "DSEG" is replaced, as the font's
licence asks of modified versions.

Usage: digital_readout.py <DSEG7 ttf> <output ttf>
"""
import sys

from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SCALE = 0.62
DIGIT_ADVANCE = 457   # 32 px at 70 px per em
ASCENT, DESCENT = 700, -300
NAME = "Digital Readout Upright"


def main(source, target):
    font = TTFont(source)
    glyf, hmtx = font["glyf"], font["hmtx"]
    glyph_set = font.getGlyphSet()
    cmap = font.getBestCmap()
    digit_wide = hmtx[cmap[ord("8")]][0]
    blanks = {cmap[c] for c in (ord(" "),) if c in cmap}
    new_glyphs = {}
    for name in font.getGlyphOrder():
        advance = hmtx[name][0]
        wide = advance == digit_wide or name in blanks
        new_advance = DIGIT_ADVANCE if wide else round(advance * SCALE)
        shift = (DIGIT_ADVANCE - digit_wide * SCALE) / 2 if advance == digit_wide else 0
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(TransformPen(pen, (SCALE, 0, 0, SCALE, shift, 0)))
        new_glyphs[name] = (pen.glyph(), new_advance)
    for name, (glyph, advance) in new_glyphs.items():
        glyf[name] = glyph
        glyph.recalcBounds(glyf)
        hmtx[name] = (advance, glyph.xMin if glyph.numberOfContours else 0)
    for key in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX", "kern", "GPOS"):
        if key in font:
            del font[key]
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ASCENT, DESCENT, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ASCENT, DESCENT, 0
    os2.usWinAscent, os2.usWinDescent = ASCENT, -DESCENT
    os2.xAvgCharWidth = DIGIT_ADVANCE
    names = {1: NAME, 3: NAME + " 1.0", 4: NAME, 6: NAME.replace(" ", "") + "-Regular",
             16: NAME, 17: "Regular", 2: "Regular"}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    font["name"].names = [r for r in font["name"].names if r.nameID not in (18, 21, 22, 25)]
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
