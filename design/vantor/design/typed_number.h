// A number as the user types it, in a field of the window or after an
// option of the command line: every front end reads it with this one rule.
#pragma once

#include <optional>
#include <string_view>

namespace vantor::design {

// Read as the calculator reads its frequency field (ParseFrequency): spaces
// around it, a sign, '.' as the point whatever the locale, an exponent.
// Nothing for a text that reads as zero or as no number, and for one beyond
// the range of a double; the caller checks the sign and the range.
//   "650", " 650", "+650" -> 650     "12.5" -> 12.5     "-7" -> -7
//   "7,1", "abc", "", "0" -> nothing     "1e400" -> nothing
std::optional<double> ReadTypedNumber(std::string_view text);

}  // namespace vantor::design
