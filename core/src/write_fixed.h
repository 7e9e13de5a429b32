// FormatFixed's writer, for the core's own texts, which compose several
// numbers in one buffer inside the extended environment.
#pragma once

#include <cstddef>

#include "vantor/extended.h"

namespace vantor {

// The most characters FormatFixed writes with `decimals` decimals (0 or
// more): in fixed notation a sign, at most 18 integer digits, the point
// and the decimals (20 + decimals); in exponent notation a sign, 18 digits,
// the point, "E" and an exponent of at most 4 digits padded to `decimals`
// (21 + max(4, decimals)).
constexpr std::size_t MaxFixedWidth(int decimals) {
    return 25 + static_cast<std::size_t>(decimals > 0 ? decimals : 0);
}

// Writes the text of FormatFixed(value, decimals) at `out`, which has room
// for MaxFixedWidth(decimals) characters, and returns the end of the text.
// The caller holds E::Environment.
template <ExtendedType E>
char* WriteFixedInEnvironment(char* out, E value, int decimals);

}  // namespace vantor
