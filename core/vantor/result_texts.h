// From the text of the frequency field to the texts of the result labels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vantor/dimensions.h"

namespace vantor {

// The eight distinct texts of the ten result labels, plain ASCII.
struct ResultTexts {
    std::string TextTitre;  // frequency range F to 5F
    std::string TextB;      // half-length B (two labels)
    std::string TextA;      // spacing A (two labels)
    std::string TextH;      // mast height for a 30 degree tilt
    std::string TextH2;     // mast heights for 20 and 40 degrees
    std::string TextT;      // overall length T
    std::string TextL1;     // conductor wire: two pieces of A + B
    std::string TextL2;     // conductor wire in total: 2 (A + B)

    friend bool operator==(const ResultTexts&, const ResultTexts&) = default;
};

// Reads the frequency F from the field's text: ParseFrequency, rounded to
// double. Returns nothing for zero of either sign, which is also what every
// unreadable text reads as. Throws EOverflow when the value exceeds the
// double range ("1e400").
template <ExtendedType E = Extended>
std::optional<double> ReadFrequency(std::string_view text);

// Composes the texts from the dimensions. Frequencies and wire lengths carry
// three decimals, other lengths two. 5F, A + B and 2 (A + B) are formed
// exactly in extended precision, never rounded to double first.
template <ExtendedType E = Extended>
ResultTexts ComposeResultTexts(const AntennaDimensions& dimensions);

// The whole calculation request for one text of the field:
//   nothing      when the text reads as zero or cannot be read ("", "0", "7,1");
//   the texts    otherwise ("7.100" -> "Vantor pour 7.100 Mhz a 35.500 Mhz." ...);
//   EOverflow    thrown when F or a dimension exceeds the double range
//                ("1e400", "5e-307"), before any text is formed.
template <ExtendedType E = Extended>
std::optional<ResultTexts> CalculateResultTexts(std::string_view text);

}  // namespace vantor
