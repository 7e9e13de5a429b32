#include "vantor/scale_pow10.h"

#include <cmath>

#include "vantor/pow10_tables.h"

namespace vantor {
namespace {

// One step of the scaling: multiply or divide, rounded to extended. Reports
// an overflow when the result leaves the finite extended range.
bool ScaleStep(Extended& x, Extended power, bool multiply) {
    x = multiply ? x * power : x / power;
    return !std::isinf(x);
}

std::optional<Extended> Scale(Extended x, int n) {
    // Step 1: no scaling at all.
    if (n == 0) return x;
    // Step 2: below 10^-5120 every extended value vanishes.
    if (n <= -5120) return Extended{0};

    const bool multiply = n > 0;
    unsigned m = multiply ? static_cast<unsigned>(n) : static_cast<unsigned>(-n);

    // Step 3.1: always taken, even when m mod 32 = 0 (a scaling by 1).
    if (!ScaleStep(x, kPow10Units[m % 32], multiply)) return std::nullopt;
    // Step 3.2: the multiples of 10^32 below 10^512.
    if (const unsigned i = (m / 32) % 16; i != 0) {
        if (!ScaleStep(x, kPow10Thirtytwos[i - 1], multiply)) return std::nullopt;
    }
    // Step 3.3: the multiples of 10^512. Exponents of 5120 and more never
    // come from the conversions; they repeat the largest power.
    for (unsigned j = m / 512; j != 0;) {
        const unsigned step = j > 9 ? 9 : j;
        if (!ScaleStep(x, kPow10FiveTwelves[step - 1], multiply)) return std::nullopt;
        j -= step;
    }
    return x;
}

}  // namespace

std::optional<Extended> ScalePow10(Extended x, int n) {
    X87Environment environment;
    PinInsideEnvironment(x);
    std::optional<Extended> scaled = Scale(x, n);
    PinInsideEnvironment(scaled);
    return scaled;
}

}  // namespace vantor
