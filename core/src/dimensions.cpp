#include "vantor/dimensions.h"

#include "vantor/extended.h"
#include "vantor/overflow.h"

namespace vantor {
namespace {

// The decimal constants are the extended values nearest to them, not the
// nearest doubles, written as their encodings.
constexpr ExtendedBits kSine20Degrees = NormalBits(false, -2, 0xAF1A9FBE76C8B439);   // 0.342
constexpr ExtendedBits kSine30Degrees = NormalBits(false, -1, kExtendedIntegerBit);  // 0.5
constexpr ExtendedBits kSine40Degrees = NormalBits(false, -1, 0xA49BA5E353F7CED9);   // 0.643
// Apex on the short mast, 1.85 m.
constexpr ExtendedBits kShortMastHeight = NormalBits(false, 0, 0xECCCCCCCCCCCCCCD);

// The formulas of ComputeDimensions, in the order it states them.
template <class E>
[[gnu::noinline]] AntennaDimensions ComputeInExtended(double F) {
    AntennaDimensions d{};
    d.F = F;
    // A and B: one extended division each, then the rounding to double.
    d.A = RoundToDouble(E{3} / E{F});
    d.B = RoundToDouble(E{50} / E{F});
    // C: every operation extended, only the root rounded to double. The
    // half is computed twice on purpose: it is exact either way, and the
    // formula stays the one that defines C (not A * sqrt(3) / 2, which gives
    // other doubles and a negative C for negative F).
    const E a{d.A};
    const E two{2};
    d.C = RoundToDouble(Sqrt(a * a - (a / two) * (a / two)));
    // T: both products and their sum are exact in extended.
    d.T = RoundToDouble(E{d.C} * two + E{d.B} * two);
    // The three heights, in this order, from the stored T.
    const E t{d.T};
    const E short_mast = E::FromBits(kShortMastHeight);
    d.H30 = RoundToDouble(t * E::FromBits(kSine30Degrees) + short_mast);
    d.H20 = RoundToDouble(E::FromBits(kSine20Degrees) * t + short_mast);
    d.H40 = RoundToDouble(E::FromBits(kSine40Degrees) * t + short_mast);
    return d;
}

}  // namespace

template <ExtendedType E>
AntennaDimensions ComputeDimensions(double F) {
    return CallInEnvironment<E>(ComputeInExtended<E>, F);
}

#if VANTOR_HAVE_SOFT
template AntennaDimensions ComputeDimensions<SoftExtended>(double);
#endif
#if VANTOR_HAVE_X87
template AntennaDimensions ComputeDimensions<X87Extended>(double);
#endif

}  // namespace vantor
