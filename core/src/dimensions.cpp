#include "vantor/dimensions.h"

#include <cmath>

#include "vantor/extended.h"
#include "vantor/overflow.h"

namespace vantor {
namespace {

// The decimal constants are the extended values nearest to them, not the
// nearest doubles: the literals carry the L suffix.
constexpr Extended kSine20Degrees = 0.342L;    // sine of 20 degrees to three decimals
constexpr Extended kSine30Degrees = 0.5L;      // exact
constexpr Extended kSine40Degrees = 0.643L;    // sine of 40 degrees to three decimals
constexpr Extended kShortMastHeight = 1.85L;   // apex on the short mast, metres

[[gnu::noinline]] AntennaDimensions ComputeInExtended(double F) {
    AntennaDimensions d{};
    d.F = F;
    // Step 1 and 2: one extended division each, then the rounding to double.
    d.A = RoundToDouble(3.0L / F);
    d.B = RoundToDouble(50.0L / F);
    // Step 3: every operation extended, only the root rounded to double. The
    // half is computed twice on purpose: it is exact either way, and the
    // formula stays the one that defines C (not A * sqrt(3) / 2, which gives
    // other doubles and a negative C for negative F).
    const Extended a = d.A;
    d.C = RoundToDouble(std::sqrt(a * a - (a / 2) * (a / 2)));
    // Step 4: both products and their sum are exact in extended.
    d.T = RoundToDouble(Extended{d.C} * 2 + Extended{d.B} * 2);
    // Steps 5 to 7, in this order, from the stored T.
    const Extended t = d.T;
    d.H30 = RoundToDouble(t * kSine30Degrees + kShortMastHeight);
    d.H20 = RoundToDouble(kSine20Degrees * t + kShortMastHeight);
    d.H40 = RoundToDouble(kSine40Degrees * t + kShortMastHeight);
    return d;
}

}  // namespace

AntennaDimensions ComputeDimensions(double F) {
    X87Environment environment;
    PinInsideEnvironment(F);
    AntennaDimensions dimensions = ComputeInExtended(F);
    PinInsideEnvironment(dimensions);
    return dimensions;
}

}  // namespace vantor
