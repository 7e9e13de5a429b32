// The ten result labels over the antenna diagram: where each one starts on
// the drawing, its font and colour, and which result text it shows. The
// window places its labels from this table, and so does anything else that
// draws the results over the diagram, so that both read alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <array>
#include <string>
#include <string_view>

#include "vantor/result_texts.h"

namespace vantor::ui {

// The texts of vantor::ResultTexts, one per field.
enum class ResultField { kTitre, kB, kA, kH, kH2, kT, kL1, kL2 };

struct ResultLabelPlace {
    const char* name;   // the label's objectName in the window
    QPoint anchor;      // where its text starts: top-left corner, diagram pixels
    ResultField shows;  // the text it holds after a calculation
    bool title;         // the title line's bold purple font, else the plain black one
};

// The diagram's top-left corner in the window's client area.
inline constexpr QPoint kDiagramOrigin{8, 38};

// In the window's creation order, which is also the order they paint in.
inline constexpr std::array<ResultLabelPlace, 10> kResultLabels{{
    {"LabelB1", {104, 239}, ResultField::kB, false},
    {"LabelB2", {336, 367}, ResultField::kB, false},
    {"LabelA1", {184, 47}, ResultField::kA, false},
    {"LabelA2", {512, 231}, ResultField::kA, false},
    {"LabelH", {64, 302}, ResultField::kH, false},
    {"LabelT", {384, 143}, ResultField::kT, false},
    {"LabelH2", {64, 327}, ResultField::kH2, false},
    {"LabelTitre", {184, 7}, ResultField::kTitre, true},
    {"LabelL1", {437, 57}, ResultField::kL1, false},
    {"LabelL2", {449, 78}, ResultField::kL2, false},
}};

// The row of the label named `name`; the name must be one of the table's.
const ResultLabelPlace& ResultLabelNamed(std::string_view name);

// Tahoma 15 px: bold for the title line, regular for the others.
QFont ResultLabelFont(const ResultLabelPlace& place);

// Purple #800080 for the title line, black for the others.
QColor ResultLabelColour(const ResultLabelPlace& place);

// The text of `texts` that the field names.
const std::string& ResultFieldText(const ResultTexts& texts, ResultField field);

}  // namespace vantor::ui
