// What the result labels show after a calculation, read from the table of
// window_layout.h, so that every front end fills its labels the same way.
#pragma once

#include <array>
#include <string>

#include "vantor/result_texts.h"
#include "window_layout.h"

namespace vantor::ui {

struct ResultLabelText {
    const char* name;  // the label's name, as in kResultLabelTable
    std::string text;
};

// Each label of kResultLabelTable with the text of `texts` that its row
// names: both LabelB1 and LabelB2 show TextB, both LabelA1 and LabelA2
// TextA, each other label its own text. In the order the labels are
// written, which a screen reader announces: field by field in ResultTexts'
// order (the title first), the labels of one field in the table's order:
// Titre, B1, B2, A1, A2, H, H2, T, L1, L2.
std::array<ResultLabelText, kResultLabelTable.size()> ResultLabelTexts(const ResultTexts& texts);

}  // namespace vantor::ui
