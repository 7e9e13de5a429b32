#!/bin/sh
# Compares the Windows window's client area with the Qt window's, both at
# 96 dpi after 7.100 and Enter (678 x 539 PNG files):
#   - the diagram, outside the ten result labels' white bands, has the same
#     pixels in both;
#   - in each band, the label's text starts where the Qt window's does: its
#     leftmost and its topmost ink each within 1 px (both windows set the
#     text on the baseline Windows gives the face);
#   - in each band of a label in the regular face, the text also ends where
#     the Qt window's does: its last ink column within 2 px and 2 % of the
#     text's length (the two renderers place glyphs apart by up to 4 px over
#     150 px: Windows at whole pixels, Qt at fractions), its last ink row
#     within 1 px. A label cut short by a glyph or more fails here; the cut
#     of a single column is the in-process test's to catch
#     (EveryLabelShowsAllTheInkOfItsText). The bold title is left out:
#     Wine draws Tahoma's bold face narrower than its advances.
# Usage: compare_with_qt.sh WINE.png QT.png
set -eu
wine_shot=$1
qt_shot=$2
for shot in "$wine_shot" "$qt_shot"; do
    [ -f "$shot" ] || { echo "FAIL: no $shot"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The bands: anchor on the diagram, white width, 18 px high. The diagram
# lies at (8, 38) in the client area.
bands="LabelTitre 184 7 474
LabelA1 184 47 474
LabelL1 437 57 221
LabelL2 449 78 209
LabelT 384 143 274
LabelA2 512 231 146
LabelB1 104 239 81
LabelH 64 302 213
LabelH2 64 327 194
LabelB2 336 367 77"

masks=""
offsets=""
ends=""
status=0
while read -r name x y width; do
    left=$((x + 8))
    top=$((y + 38))
    masks="$masks rectangle $left,$top $((left + width - 1)),$((top + 17))"
    # First ink: the band's ink box, as trimming the white leaves it.
    # Its corner, then its far corner (exclusive).
    ink_box() {
        convert "$1" -crop "${width}x18+$left+$top" +repage -fuzz 10% -trim \
            -format '%X %Y %[fx:page.x+w] %[fx:page.y+h]' info: | tr -d '+'
    }
    set -- $(ink_box "$wine_shot")
    wine_x=$1 wine_y=$2 wine_right=$3 wine_bottom=$4
    set -- $(ink_box "$qt_shot")
    qt_x=$1 qt_y=$2 qt_right=$3 qt_bottom=$4
    dx=$((wine_x - qt_x))
    dy=$((wine_y - qt_y))
    if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
        echo "FAIL: $name: first ink at +$wine_x+$wine_y in Wine, +$qt_x+$qt_y in Qt"
        status=1
    fi
    offsets="$offsets $name:$dx,$dy"
    if [ "$name" != LabelTitre ]; then
        dright=$((wine_right - qt_right))
        dbottom=$((wine_bottom - qt_bottom))
        allowed=$((2 + (qt_right - qt_x) * 2 / 100))
        if [ "${dright#-}" -gt "$allowed" ] || [ "${dbottom#-}" -gt 1 ]; then
            echo "FAIL: $name: ink ends at $wine_right,$wine_bottom in Wine, $qt_right,$qt_bottom in Qt"
            status=1
        fi
        ends="$ends $name:$dright,$dbottom"
    fi
done <<EOF_BANDS
$bands
EOF_BANDS

for shot in "$wine_shot" "$qt_shot"; do
    convert "$shot" -fill black -draw "$masks" -crop 658x496+8+38 +repage \
        "$work/$(basename "$shot" .png)-diagram.png"
done
different=$(compare -metric AE "$work/$(basename "$wine_shot" .png)-diagram.png" \
    "$work/$(basename "$qt_shot" .png)-diagram.png" null: 2>&1 || true)
if [ "$different" != 0 ]; then
    echo "FAIL: the diagram differs from the Qt window's in $different pixels"
    status=1
fi
echo "== first ink, Wine less Qt (x,y):$offsets"
echo "== last ink, Wine less Qt (x,y):$ends"
[ "$status" = 1 ] || echo "== the diagram is the Qt window's, pixel for pixel; each label starts within 1 px of the Qt window's and ends near it"
exit $status
