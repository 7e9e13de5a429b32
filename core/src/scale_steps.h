// The steps of ScalePow10 (scale_pow10.h), for the core's own conversions,
// which already run in the extended environment: inlined there, the value
// stays in the arithmetic unit's registers between the steps instead of
// passing through memory on every call.
#pragma once

#include <optional>

#include "vantor/extended.h"
#include "vantor/pow10_tables.h"

namespace vantor {
namespace scale_detail {

// The scaling below takes m mod 32 from the units, (m div 32) mod 16 from
// the thirty-twos and m div 512 from the five-twelves: the tables must
// cover exactly those ranges.
static_assert(kPow10UnitCount == kPow10ThirtytwoStep);
static_assert(kPow10ThirtytwoStep * (kPow10ThirtytwoCount + 1) == kPow10FiveTwelveStep);
static_assert(kPow10FiveTwelveStep * (kPow10FiveTwelveCount + 1) == kPow10TableLimit);

// The tables as values of E, converted once.
template <class E>
struct Powers {
    E units[kPow10UnitCount];
    E thirtytwos[kPow10ThirtytwoCount];
    E five_twelves[kPow10FiveTwelveCount];

    Powers() {
        for (int i = 0; i < kPow10UnitCount; ++i) units[i] = E::FromBits(kPow10Units[i]);
        for (int i = 0; i < kPow10ThirtytwoCount; ++i)
            thirtytwos[i] = E::FromBits(kPow10Thirtytwos[i]);
        for (int i = 0; i < kPow10FiveTwelveCount; ++i)
            five_twelves[i] = E::FromBits(kPow10FiveTwelves[i]);
    }
};

// Whether a scaling checks each step for overflow: the number writer scales
// every value into [10^17, 10^19), which no step can leave the range for.
enum OverflowCheck : bool { kCannotOverflow = false, kMayOverflow = true };

// One step of the scaling: multiply or divide, rounded to extended. Reports
// an overflow when the result leaves the finite extended range.
template <OverflowCheck kCheck, class E>
bool ScaleStep(E& x, E power, bool multiply) {
    x = multiply ? x * power : x / power;
    return !(kCheck && IsInf(x));
}

// ScalePow10 without entering the environment: the steps as ScalePow10
// states them; a step by 1 is never skipped in the first table, so that x
// always passes one rounding step. Inlined into the conversions, so that
// the value and the result stay in registers.
template <class E, OverflowCheck kCheck = kMayOverflow>
[[gnu::always_inline]] inline std::optional<E> ScaleInEnvironment(E x, int n) {
    static const Powers<E> powers;
    if (n == 0) return x;
    // Below 10^-5120 every extended value the conversions scale vanishes.
    if (n <= -kPow10TableLimit) return E{0};

    const bool multiply = n > 0;
    unsigned m = multiply ? static_cast<unsigned>(n) : static_cast<unsigned>(-n);

    // Always taken, even when m mod 32 = 0 (a scaling by 1).
    if (!ScaleStep<kCheck>(x, powers.units[m % kPow10UnitCount], multiply)) return std::nullopt;
    // The multiples of 10^32 below 10^512.
    if (const unsigned i = (m / kPow10ThirtytwoStep) % (kPow10ThirtytwoCount + 1); i != 0) {
        if (!ScaleStep<kCheck>(x, powers.thirtytwos[i - 1], multiply)) return std::nullopt;
    }
    // The multiples of 10^512. Exponents of 5120 and more never come from
    // the conversions; they repeat the largest power.
    for (unsigned j = m / kPow10FiveTwelveStep; j != 0;) {
        const unsigned step = j > kPow10FiveTwelveCount ? kPow10FiveTwelveCount : j;
        if (!ScaleStep<kCheck>(x, powers.five_twelves[step - 1], multiply)) return std::nullopt;
        j -= step;
    }
    return x;
}

}  // namespace scale_detail

using scale_detail::kCannotOverflow;
using scale_detail::ScaleInEnvironment;

}  // namespace vantor
