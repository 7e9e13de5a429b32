// The ten result labels of the shared table (window_layout.h) in Qt's types,
// for the window and for anything else that draws the results over the
// diagram, so that both read alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <array>
#include <string_view>

#include "window_layout.h"

namespace vantor::ui {

struct ResultLabelPlace {
    const char* name;   // the label's objectName in the window
    QPoint anchor;      // where its text starts: top-left corner, diagram pixels
    ResultField shows;  // the text it holds after a calculation
    bool title;         // the title line's bold purple font, else the plain black one
};

constexpr QPoint ToQPoint(Point point) { return QPoint(point.x, point.y); }

// The diagram's top-left corner in the window's client area.
inline constexpr QPoint kDiagramOrigin = ToQPoint(kDiagramCorner);

// In the window's creation order, which is also the order they paint in.
inline constexpr std::array<ResultLabelPlace, 10> kResultLabels = [] {
    std::array<ResultLabelPlace, 10> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ResultLabel& label = kResultLabelTable[i];
        places[i] = {label.name, ToQPoint(label.anchor), label.shows, label.title};
    }
    return places;
}();

// The row of the label named `name`; the name must be one of the table's.
const ResultLabelPlace& ResultLabelNamed(std::string_view name);

// The font of the shared table in Qt's terms: Tahoma at its em height.
QFont QtFont(const TextStyle& style);
QColor QtColour(Rgb colour);

// Tahoma 15 px: bold for the title line, regular for the others.
QFont ResultLabelFont(const ResultLabelPlace& place);

// Purple #800080 for the title line, black for the others.
QColor ResultLabelColour(const ResultLabelPlace& place);

}  // namespace vantor::ui
