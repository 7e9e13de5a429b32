// The diagram's SVG split into the two layers that are drawn with different
// smoothing: the shapes (background, lines, boxes, arrowheads) and the texts.
#pragma once

#include <QByteArray>

namespace vantor::ui {

enum class SvgLayerPart { kShapes, kTexts };

// The SVG with the other layer's groups hidden (display="none"): the shapes
// layer hides the group with id "texts"; the texts layer hides the groups with
// ids "background" and "shapes". Nothing moves, so the layers drawn one over
// the other give the whole picture, texts on top as in the source.
// Returns an empty array when the SVG lacks one of these groups.
QByteArray SvgLayer(const QByteArray& svg, SvgLayerPart part);

}  // namespace vantor::ui
