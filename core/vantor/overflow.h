// The one failure of a calculation: a number beyond the double range.
#pragma once

#include <stdexcept>
#include <string>

#include "vantor/extended.h"

namespace vantor {

// The message of the overflow failure, UTF-8.
inline constexpr const char* kOverflowMessage = "Débordement en virgule flottante";

// Thrown when the frequency or a dimension exceeds the largest finite double.
class EOverflow : public std::overflow_error {
  public:
    EOverflow() : std::overflow_error(kOverflowMessage) {}
};

// The one rounding of the core from extended to double: to nearest, ties to
// even, subnormal results allowed. Throws EOverflow when the rounded value
// exceeds the largest finite double (3 / 1e-310, say); tiny values underflow
// silently.
template <ExtendedType E>
double RoundToDouble(E value);

// The text of an error report: the message with a full stop added when its
// last character comes after '.' (a letter or a digit, say). Works on UTF-8,
// where every byte of a multi-byte character is above '.'.
// "Débordement en virgule flottante" -> "Débordement en virgule flottante."
std::string MessageWithFullStop(const std::string& message);

}  // namespace vantor
