#include "svg_layers.h"

namespace vantor::ui {
namespace {

// Adds display="none" to the element whose id attribute is `id`; false when
// there is no such attribute.
bool Hide(QByteArray& svg, const char* id) {
    const QByteArray attribute = QByteArray("id=\"") + id + '"';
    const qsizetype at = svg.indexOf(attribute);
    if (at < 0) return false;
    svg.insert(at + attribute.size(), " display=\"none\"");
    return true;
}

}  // namespace

QByteArray SvgLayer(const QByteArray& svg, SvgLayerPart part) {
    static const char* const kShapesHide[] = {"texts"};
    static const char* const kTextsHide[] = {"background", "shapes"};
    QByteArray layer = svg;
    if (part == SvgLayerPart::kShapes) {
        for (const char* id : kShapesHide)
            if (!Hide(layer, id)) return {};
    } else {
        for (const char* id : kTextsHide)
            if (!Hide(layer, id)) return {};
    }
    return layer;
}

}  // namespace vantor::ui
