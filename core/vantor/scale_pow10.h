// Scaling an extended value by a power of ten, shared by both conversions.
#pragma once

#include <optional>

#include "vantor/extended.h"

namespace vantor {

// x times 10^n, in up to three steps, each rounded to extended precision:
// by 10^(m mod 32), then by 10^(32 * ((m div 32) mod 16)), then by
// 10^(512 * (m div 512)), where m = |n|; multiplying for n > 0, dividing
// for n < 0. The powers are the extended values nearest to them.
//   n = 0        -> x unchanged
//   n <= -5120   -> 0
//   (1, 5)       -> 100000
//   (1, -1)      -> the extended value nearest 0.1
// Returns nothing when a step exceeds the extended range (overflow); a
// result too small for the range becomes subnormal or zero silently.
template <ExtendedType E>
std::optional<E> ScalePow10(E x, int n);

}  // namespace vantor
