// Where the result labels lie on the antenna diagram: each label's anchor in
// the picture and the width of the white band to its right, which the drawing
// keeps free so that the label's text reads over plain white.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantor::diagram_test {

inline constexpr int kBandHeight = 18;

struct LabelBand {
    const char* label;  // objectName of the result label
    QPoint anchor;      // picture point where the label's text starts
    int width;          // white width to the right of the anchor
    QRect rect() const { return QRect(anchor, QSize(width, kBandHeight)); }
};

inline const LabelBand kLabelBands[] = {
    {"LabelTitre", QPoint(184, 7), 474}, {"LabelA1", QPoint(184, 47), 474},
    {"LabelL1", QPoint(437, 57), 221},   {"LabelL2", QPoint(449, 78), 209},
    {"LabelT", QPoint(384, 143), 274},   {"LabelA2", QPoint(512, 231), 146},
    {"LabelB1", QPoint(104, 239), 81},   {"LabelH", QPoint(64, 302), 213},
    {"LabelH2", QPoint(64, 327), 194},   {"LabelB2", QPoint(336, 367), 77},
};

// The picture's top-left corner in the window's client area.
inline constexpr QPoint kPictureOrigin(8, 38);

}  // namespace vantor::diagram_test
