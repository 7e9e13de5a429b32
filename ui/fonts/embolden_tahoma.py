"""Derives a heavier Tahoma Bold from Wine's tahomabd.ttf.

Wine's bold face has Tahoma Bold's advance widths but the stroke weight of
its regular face, so bold texts rendered with it look regular. This script
thickens every glyph's stems by STROKE font units (of 2048 per em) and keeps
each glyph's advance width and the font's vertical metrics, so texts keep
their widths and line heights.

Usage: /usr/bin/python3 embolden_tahoma.py SOURCE.ttf OUTPUT.ttf
Needs FontForge's Python module (Debian: python3-fontforge).
The output is a derivative of the source font and carries its licence
(Wine's fonts: LGPL-2.1-or-later).
"""

import sys

import fontforge
import psMat

# Stem thickening in font units. Wine's regular and bold faces share their
# outlines; 140 units (about 1.1 px at 16 px per em) bring the ink of a line
# of text at 15 and 16 px to 1.6 to 1.7 times that of the regular face, near
# the 1.8 of a real bold face, while the counters of "a", "e" and "s" stay
# open.
STROKE = 140


def keep_within_advance(glyph, old_left, old_right, advance):
    """Thicker stems reach further out on both sides. Where they would now
    leave the glyph's advance box (from 0 to the advance width, or the
    original ink where that already left it), the outline is narrowed back
    into it, so that a text's first and last glyphs stay inside the text's
    own width, where a label draws and clips it."""
    left, _, right, _ = glyph.boundingBox()
    low = min(old_left, 0)
    high = max(old_right, advance)
    if left >= low and right <= high or right <= left:
        return
    new_left = max(left, low)
    new_right = min(right, high)
    scale = (new_right - new_left) / (right - left)
    glyph.transform(psMat.compose(psMat.translate(-left, 0),
                                  psMat.compose(psMat.scale(scale, 1),
                                                psMat.translate(new_left, 0))))


def main(source, output):
    font = fontforge.open(source)
    # Stem changes work on cubic outlines; the TrueType output converts back.
    font.is_quadratic = False
    for glyph in font.glyphs():
        if glyph.foreground.isEmpty():
            continue
        advance = glyph.width
        old_left, _, old_right, _ = glyph.boundingBox()
        # "LCG": keep baseline, x-height and cap height; "squish": keep the
        # glyph's width by narrowing its counters instead of widening it.
        glyph.changeWeight(STROKE, "LCG", 0, 0, "squish")
        glyph.removeOverlap()
        keep_within_advance(glyph, old_left, old_right, advance)
        glyph.round()
        glyph.width = advance
    font.copyright += (" Stems thickened by %d units per 2048 em for a heavier bold;"
                       " same advance widths. LGPL-2.1-or-later as the source." % STROKE)
    font.generate(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
