// Lengths in feet and inches, for builders who measure in them.
#pragma once

#include <string>

namespace vantor::design_ui {

// A length in metres as feet and inches to the nearest eighth of an inch,
// halves rounded away from zero; fractions in lowest terms.
//   0.42253521 -> "1 ft 4 5/8 in"     1.85 -> "6 ft 0 7/8 in"
//   0.3048     -> "1 ft 0 in"         0.01 -> "0 ft 0 3/8 in"
std::string ImperialLengthText(double metres);

}  // namespace vantor::design_ui
