// Lengths in feet and inches, for builders who measure in them.
#pragma once

#include <string>

#include "vantor/dimensions.h"

namespace vantor {

// Metres per inch, exactly (the international inch of 1959).
inline constexpr double kMetresPerInch = 0.0254;

// A length in feet and inches, rounded to the nearest eighth of an inch, the
// fraction in lowest terms; feet are left out under a foot, inches when they
// are zero, and a negative length carries a '-'.
//   0.4225352 -> "1 ft 4 5/8 in"     0.3048 -> "1 ft"     0.001 -> "0 in"
//   0.0127 -> "1/2 in"               -0.0254 -> "-1 in"
// A length too large to count in eighths (beyond about 10^12 m) is written
// in feet alone, "3.28e+300 ft".
std::string FeetAndInches(double metres);

// One of the two pieces of conductor wire the texts give (A + B); the whole
// wire is twice that.
double WirePiece(const AntennaDimensions& dimensions);

}  // namespace vantor
