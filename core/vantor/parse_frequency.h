// Reading a number from the text of the frequency field.
#pragma once

#include <string_view>

#include "vantor/extended.h"

namespace vantor {

// Reads a decimal number with '.' as the point, whatever the locale:
//   spaces (U+0020 only), an optional '+' or '-', digits with at most one
//   '.', an optional exponent 'E' or 'e' with optional sign and digits,
//   spaces.
// The digits accumulate in extended precision (exact up to 19 digits) and
// the result is ScalePow10(digits, exponent - decimals), so every text of up
// to six digits and a point is its decimal value rounded once to extended.
// Never fails: an unreadable text, the empty text and a value beyond the
// extended range all read as 0; a value below the range reads as 0.
//   "7.100" -> 7.1    " 7 " -> 7    "5e" -> 5    "-." -> -0
//   "7,1"   -> 0      "1 000" -> 0  "1e4999" -> 0 (overflow)
// The exponent stops after the digit that brings it to 500 or more, so any
// further exponent digit makes the text unreadable ("1e5000" -> 0).
template <ExtendedType E = Extended>
E ParseFrequency(std::string_view text);

}  // namespace vantor
