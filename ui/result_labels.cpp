#include "result_labels.h"

#include <stdexcept>

#include "window_fonts.h"

namespace vantor::ui {

const ResultLabelPlace& ResultLabelNamed(std::string_view name) {
    for (const ResultLabelPlace& place : kResultLabels)
        if (name == place.name) return place;
    throw std::invalid_argument("no result label named " + std::string(name));
}

QFont ResultLabelFont(const ResultLabelPlace& place) { return TahomaFont(15, place.title); }

QColor ResultLabelColour(const ResultLabelPlace& place) {
    return place.title ? QColor(0x80, 0x00, 0x80) : QColor(0x00, 0x00, 0x00);
}

const std::string& ResultFieldText(const ResultTexts& texts, ResultField field) {
    switch (field) {
        case ResultField::kTitre:
            return texts.TextTitre;
        case ResultField::kB:
            return texts.TextB;
        case ResultField::kA:
            return texts.TextA;
        case ResultField::kH:
            return texts.TextH;
        case ResultField::kH2:
            return texts.TextH2;
        case ResultField::kT:
            return texts.TextT;
        case ResultField::kL1:
            return texts.TextL1;
        case ResultField::kL2:
            return texts.TextL2;
    }
    throw std::invalid_argument("unknown result field");
}

}  // namespace vantor::ui
