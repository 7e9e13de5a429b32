// Extended: the type in which the calculation core evaluates its formulas
// and conversions, the x87 extended format (extended_format.h). Two back
// ends give the same results bit for bit:
//   X87Extended   the x87 unit's long double, where it exists (x87_extended.h);
//   SoftExtended  GNU MPFR, on every processor (soft_extended.h).
// The build chooses one for Extended (CMake cache variable VANTOR_EXTENDED,
// which defines VANTOR_EXTENDED_SOFT for the soft one) and builds the soft
// one wherever MPFR is found (VANTOR_HAVE_SOFT), so that the two can be
// compared in one program. Both provide
//   construction from double and int (exact), FromBits / Bits, ToDouble,
//   + - * / and unary -, Sqrt, == < <= > >=,
//   Environment (the state their arithmetic needs) and Pin.
#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "vantor/extended_format.h"
#include "vantor/soft_extended.h"
#include "vantor/x87_extended.h"

namespace vantor {

#ifndef VANTOR_HAVE_SOFT
#define VANTOR_HAVE_SOFT 0
#endif

#if defined(VANTOR_EXTENDED_SOFT) && VANTOR_EXTENDED_SOFT
static_assert(VANTOR_HAVE_SOFT, "the soft back end needs GNU MPFR");
using Extended = SoftExtended;
#elif VANTOR_HAVE_X87
using Extended = X87Extended;
#else
#error "No x87 long double here: configure with -DVANTOR_EXTENDED=soft."
#endif

// The back ends the core's functions are instantiated for.
template <class E>
concept ExtendedType = (VANTOR_HAVE_SOFT != 0 && std::same_as<E, SoftExtended>)
#if VANTOR_HAVE_X87
                       || std::same_as<E, X87Extended>
#endif
    ;

// The significand with its explicit integer bit (bit 63).
template <class E>
std::uint64_t SignificandBits(E x) {
    return x.Bits().significand;
}

// The exponent b of a finite non-zero x in base 2: 2^b <= |x| < 2^(b+1).
template <class E>
int BinaryExponent(E x) {
    const ExtendedBits bits = x.Bits();
    // Subnormal: the value is significand * 2^(1 - bias - 63).
    if (bits.BiasedExponent() == 0)
        return kExtendedMinNormalExponent - std::countl_zero(bits.significand);
    return bits.BiasedExponent() - kExtendedExponentBias;
}

template <class E>
bool SignBit(E x) {
    return x.Bits().Negative();
}

template <class E>
E Abs(E x) {
    return SignBit(x) ? -x : x;
}

template <class E>
bool IsInf(E x) {
    // A value held in the x87 unit is compared there; reading its bits
    // would pass it through memory.
    if constexpr (requires { x.Native(); }) return std::isinf(x.Native());
    const ExtendedBits bits = x.Bits();
    return bits.BiasedExponent() == kExtendedExponentMask &&
           bits.significand == kExtendedIntegerBit;
}

template <class E>
bool IsNan(E x) {
    return !(x == x);
}

// Runs inner(arguments...) in E's environment, the arguments pinned after
// the environment is set up and the result before it is torn down, so that
// no computation on them leaves it. Every public entry of the core that
// computes in extended goes through here.
template <class E, class Inner, class... Arguments>
auto CallInEnvironment(Inner inner, Arguments&&... arguments) {
    const typename E::Environment environment;
    (E::Pin(arguments), ...);
    if constexpr (std::is_void_v<decltype(inner(arguments...))>) {
        inner(arguments...);
    } else {
        auto result = inner(arguments...);
        E::Pin(result);
        return result;
    }
}

}  // namespace vantor
