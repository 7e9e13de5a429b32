/*
 * Finds a result label's row by name and turns the shared table's text styles into Qt fonts and
 * colours.
 */
#include "result_labels.h"

#include <stdexcept>
#include <string>

#include "window_fonts.h"

namespace vantor::ui {

// Compares text, not pointers; the reference is into the static table, so it stays valid.
const ResultLabelPlace& ResultLabelNamed(std::string_view name) {
    for (const ResultLabelPlace& place : kResultLabels)
        if (name == place.name) return place;
    throw std::invalid_argument("no result label named " + std::string(name));
}

QFont QtFont(const TextStyle& style) { return TahomaFont(style.pixelHeight, style.bold); }

QColor QtColour(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// The style is looked up by place.name; place.title is not consulted.
QFont ResultLabelFont(const ResultLabelPlace& place) {
    return QtFont(ResultLabelTextStyle(ResultLabelByName(place.name)));
}

QColor ResultLabelColour(const ResultLabelPlace& place) {
    return QtColour(ResultLabelTextStyle(ResultLabelByName(place.name)).colour);
}

}  // namespace vantor::ui
