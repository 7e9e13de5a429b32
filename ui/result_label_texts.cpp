#include "result_label_texts.h"

namespace vantor::ui {
namespace {

// ResultTexts' order.
constexpr ResultField kFields[] = {ResultField::kTitre, ResultField::kB,  ResultField::kA,
                                   ResultField::kH,     ResultField::kH2, ResultField::kT,
                                   ResultField::kL1,    ResultField::kL2};

}  // namespace

std::array<ResultLabelText, kResultLabelTable.size()> ResultLabelTexts(const ResultTexts& texts) {
    std::array<ResultLabelText, kResultLabelTable.size()> shown{};
    std::size_t next = 0;
    for (const ResultField field : kFields)
        for (const ResultLabel& label : kResultLabelTable)
            if (label.shows == field)
                shown.at(next++) = {label.name, ResultFieldText(texts, field)};
    return shown;
}

}  // namespace vantor::ui
