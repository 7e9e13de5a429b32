// Writing a number with a fixed count of decimals.
#pragma once

#include <string>

#include "vantor/extended.h"

namespace vantor {

// Writes a finite value in fixed notation with `decimals` (0 or more)
// digits after '.'
// (no thousands separator, no '+', no locale), never more than 18
// significant digits.
//
// The value is first reduced to an 18-digit decimal string (scaled in
// extended precision and rounded to an integer, ties to even; a second
// rounding follows when the scaling reached 10^18). That string is then
// rounded at the wanted decimal, half away from zero: rounding half-way on
// the string, not on the exact value.
//   (0.125, 2)            -> "0.13"
//   (2.675 as double, 2)  -> "2.67"   string 267499999999999982
//   (-0.001, 2)           -> "0.00"   a value that rounds to zero has no '-'
//   (-0.996, 2)           -> "-1.00"  carry through every digit
//   (1e17, 3)             -> "100000000000000000.000"
// Values of 10^18 or more after the 18-digit step are written in exponent
// notation, the exponent with at least `decimals` digits:
//   (1e18, 3) -> "1E018"   (1e18, 2) -> "1E18"
template <ExtendedType E>
std::string FormatFixed(E value, int decimals);

// Appends the text of FormatFixed(value, decimals) to `text`, for composing
// longer texts without a temporary string for every number.
template <ExtendedType E>
void AppendFixed(std::string& text, E value, int decimals);

}  // namespace vantor
