/*
 * Formats a figure's value, unit and name for display, with English for any language but French.
 */
#include "vantor/design/figures.h"

#include <cmath>

#include "vantor/plain_number.h"

namespace vantor::design {

std::string FigureNumber(const Figure& figure, double value, Language language) {
    // NaN and both infinities read alike, without a sign.
    if (!std::isfinite(value)) return language == Language::kFrench ? "infini" : "inf";
    // Scaling comes before rounding, so the decimals count in the unit shown.
    std::string text = FormatDecimals(value * figure.scale, figure.decimals);
    // A figure that rounds to zero reads as zero: a gain of -0.03 dBi is
    // "0.0", not "-0.0".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string FigureText(const Figure& figure, double value, Language language) {
    const std::string unit =
        language == Language::kFrench ? figure.french_unit : figure.english_unit;
    const std::string number = FigureNumber(figure, value, language);
    // A figure without a unit gets no trailing space.
    return unit.empty() ? number : number + " " + unit;
}

const char* FigureName(const Figure& figure, Language language) {
    return language == Language::kFrench ? figure.french : figure.english;
}

}  // namespace vantor::design
