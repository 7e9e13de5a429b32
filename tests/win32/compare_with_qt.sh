#!/bin/sh
# Compares the Windows window's client area with the Qt window's, both at
# 96 dpi after 7.100 and Enter (678 x 539 PNG files):
#   - the diagram, outside the ten result labels' white bands, has the same
#     pixels in both;
#   - in each band, the label's text starts where the Qt window's does: its
#     leftmost and its topmost ink each within 1 px (both windows set the
#     text on the baseline Windows gives the face).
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
status=0
while read -r name x y width; do
    left=$((x + 8))
    top=$((y + 38))
    masks="$masks rectangle $left,$top $((left + width - 1)),$((top + 17))"
    # First ink: the band's ink box, as trimming the white leaves it.
    first_ink() {
        convert "$1" -crop "${width}x18+$left+$top" +repage -fuzz 10% -trim -format '%X %Y' info: |
            tr -d '+'
    }
    set -- $(first_ink "$wine_shot")
    wine_x=$1 wine_y=$2
    set -- $(first_ink "$qt_shot")
    qt_x=$1 qt_y=$2
    dx=$((wine_x - qt_x))
    dy=$((wine_y - qt_y))
    if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
        echo "FAIL: $name: first ink at +$wine_x+$wine_y in Wine, +$qt_x+$qt_y in Qt"
        status=1
    fi
    offsets="$offsets $name:$dx,$dy"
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
[ "$status" = 1 ] || echo "== the diagram is the Qt window's, pixel for pixel; each label starts within 1 px of the Qt window's"
exit $status
