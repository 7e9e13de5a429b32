// Extended values for tests: from long double literals, from encodings,
// and printed as their encodings when a test fails.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "vantor/extended.h"

namespace vantor {

// The extended value of a long double literal. With the x87 long double
// this is the literal itself; with a wider one (the quad of ARM64 Linux) it
// is rounded once to 64 bits, nearest, ties to even. A long double of fewer
// bits (MSVC) would lose the very digits the tests check, so it is refused.
static_assert(LDBL_MANT_DIG >= 64, "test literals need a long double of 64 bits or more");
template <class E = Extended>
E Ext(long double value) {
    if (value == 0) return std::signbit(value) ? -E{0} : E{0};
    if (std::isinf(value))
        return E::FromBits(value < 0 ? ExtendedBits{kExtendedIntegerBit, 0xFFFF}
                                     : kExtendedInfinityBits);
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // [1/2, 1)
    long double scaled = std::nearbyint(std::ldexp(fraction, kExtendedSignificandBits));
    if (scaled == std::ldexp(1.0L, kExtendedSignificandBits)) {
        scaled /= 2;
        exponent += 1;
    }
    const auto significand = static_cast<std::uint64_t>(scaled);
    return E::FromBits(NormalBits(value < 0, exponent - 1, significand));
}

// The smallest positive subnormal, 2^-16445.
template <class E = Extended>
E DenormMin() {
    return E::FromBits({1, 0});
}

template <class E = Extended>
E Infinity() {
    return E::FromBits(kExtendedInfinityBits);
}

inline std::ostream& PrintExtended(std::ostream& out, ExtendedBits bits) {
    const auto flags = out.flags();
    out << (bits.Negative() ? "-" : "+") << "0x" << std::hex << bits.significand << " biased 0x"
        << bits.BiasedExponent();
    out.flags(flags);
    return out;
}

#if VANTOR_HAVE_X87
inline std::ostream& operator<<(std::ostream& out, X87Extended x) {
    return PrintExtended(out, x.Bits());
}
#endif
#if VANTOR_HAVE_SOFT
inline std::ostream& operator<<(std::ostream& out, SoftExtended x) {
    return PrintExtended(out, x.Bits());
}
#endif

}  // namespace vantor
