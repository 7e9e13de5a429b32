// Powers of ten for ScalePow10, each the encoding of the extended value
// nearest to it (scripts/gen_pow10_tables.py writes them).
#pragma once

#include "vantor/extended_format.h"

namespace vantor {

// 10^0 .. 10^31; exact up to 10^27, whose odd part 5^27 still fits 64 bits.
inline constexpr int kPow10UnitCount = 32;
// 10^32, 10^64, ..., 10^480: one step of 32 for each multiple below 512.
inline constexpr int kPow10ThirtytwoStep = 32;
inline constexpr int kPow10ThirtytwoCount = 15;
// 10^512, 10^1024, ..., 10^4608.
inline constexpr int kPow10FiveTwelveStep = 512;
inline constexpr int kPow10FiveTwelveCount = 9;
// The first exponent beyond the tables: 512 times one more than the last
// multiple. Larger scalings repeat the largest power.
inline constexpr int kPow10TableLimit = kPow10FiveTwelveStep * (kPow10FiveTwelveCount + 1);
static_assert(kPow10TableLimit == 5120);

extern const ExtendedBits kPow10Units[kPow10UnitCount];
extern const ExtendedBits kPow10Thirtytwos[kPow10ThirtytwoCount];
extern const ExtendedBits kPow10FiveTwelves[kPow10FiveTwelveCount];

}  // namespace vantor
