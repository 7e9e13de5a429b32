// Powers of ten for ScalePow10, each the extended value nearest to it.
#pragma once

#include "vantor/extended.h"

namespace vantor {

// 10^0 .. 10^31; exact up to 10^27, whose odd part 5^27 still fits 64 bits.
extern const Extended kPow10Units[32];
// 10^32, 10^64, ..., 10^480.
extern const Extended kPow10Thirtytwos[15];
// 10^512, 10^1024, ..., 10^4608.
extern const Extended kPow10FiveTwelves[9];

}  // namespace vantor
