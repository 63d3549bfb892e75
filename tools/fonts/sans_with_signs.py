#!/usr/bin/python3
"""Makes "arial.ttf": Liberation Sans (fonts-liberation2, OFL) with a flat
sign and a natural sign added.

The canvas texts name keys and accidentals as a musician writes them
("D♭ major ♭♭♭♭♭", "Naturals ♮"). Liberation Sans has the sharp sign
(U+266F) but neither the flat (U+266D) nor the natural (U+266E), which
would be drawn as empty boxes. The two signs are drawn here in the sharp's
weight and height: stems 96 units wide, bars 159 units thick, from the
baseline region up to the ascender. Every other glyph and every metric
stays as it is, so texts keep Arial's widths. The reserved name
"Liberation" is replaced, as the font's licence asks of modified
versions; the copyright and licence records stay.

Usage: sans_with_signs.py <LiberationSans-Regular.ttf> <output ttf>
"""
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

NAME = "Vasto Sans"
STEM = 96
BAR = 159


def flat(pen):
    """A stem up to the ascender and a closed bowl at its foot."""
    left, right = 130, 130 + STEM + 24
    pen.moveTo((left, -20))
    pen.lineTo((left, 1484))
    pen.lineTo((right, 1484))
    pen.lineTo((right, 640))
    pen.qCurveTo((340, 780), (480, 780))
    pen.qCurveTo((720, 780), (720, 560))
    pen.qCurveTo((720, 340), (480, 170))
    pen.closePath()
    # The bowl's counter, drawn the other way round so that it stays open.
    pen.moveTo((right, 480))
    pen.lineTo((right, 130))
    pen.qCurveTo((570, 330), (570, 500))
    pen.qCurveTo((570, 640), (450, 640))
    pen.qCurveTo((340, 640), (right, 480))
    pen.closePath()


def natural(pen):
    """Two stems, the left one high and the right one low, joined by two
    rising bars."""
    left, right = 120, 470
    width = right + STEM - left
    rise = 140

    def box(points):
        pen.moveTo(points[0])
        for p in points[1:]:
            pen.lineTo(p)
        pen.closePath()

    box([(left, 250), (left, 1484), (left + STEM, 1484), (left + STEM, 250)])
    box([(right, -200), (right, 1059), (right + STEM, 1059), (right + STEM, -200)])
    for low in (250, 760):
        box([(left, low), (left, low + BAR), (left + width, low + rise + BAR), (left + width, low + rise)])


SIGNS = {0x266D: ("uni266D", flat, 840), 0x266E: ("uni266E", natural, 806)}


def main(source, target):
    font = TTFont(source)
    glyf, hmtx = font["glyf"], font["hmtx"]
    order = font.getGlyphOrder()
    for code, (name, draw, advance) in SIGNS.items():
        if name in order:
            continue
        pen = TTGlyphPen(None)
        draw(pen)
        glyph = pen.glyph()
        glyph.recalcBounds(glyf)
        order.append(name)
        glyf[name] = glyph
        hmtx[name] = (advance, glyph.xMin)
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = name
    font.setGlyphOrder(order)
    # Tables that list every glyph would no longer match; all are optional.
    for key in ("hdmx", "LTSH", "VDMX"):
        if key in font:
            del font[key]
    names = {1: NAME, 3: NAME + " Regular", 4: NAME, 6: NAME.replace(" ", "") + "-Regular", 16: NAME, 17: "Regular"}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
