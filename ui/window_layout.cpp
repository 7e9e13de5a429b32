#include "window_layout.h"

#include <stdexcept>

namespace vantor::ui {

const ResultLabel& ResultLabelByName(std::string_view name) {
    for (const ResultLabel& label : kResultLabelTable)
        if (name == label.name) return label;
    throw std::invalid_argument("no result label named " + std::string(name));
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
