// Writing a double for machine-read text (NEC decks, tables, scripts).
#pragma once

#include <string>

namespace vantor {

// Writes a finite value in the shortest of fixed or exponent notation with at
// most `significant_digits` (1 to 17) significant digits, trailing zeros
// dropped, '.' as the decimal point whatever the locale, rounded to nearest
// (ties to even on the binary value).
//   (1.85, 8)      -> "1.85"
//   (0.001, 8)     -> "0.001"
//   (1e-05, 8)     -> "1e-05"
//   (14.8163595, 4) -> "14.82"
std::string FormatPlain(double value, int significant_digits);

// Writes a finite value in the shortest text that reads back to the same
// double, '.' whatever the locale: 0.1 -> "0.1", 1e-310 -> "1e-310".
std::string FormatShortest(double value);

// Writes a finite value in fixed notation with `decimals` digits after '.',
// rounded to nearest, '.' whatever the locale.
//   (7.1, 3)  -> "7.100"
//   (-0.004, 2) -> "-0.00"
std::string FormatDecimals(double value, int decimals);

}  // namespace vantor
