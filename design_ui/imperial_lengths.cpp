/*
 * Converts metres to feet-and-inches text by counting whole eighths of an inch and splitting that
 * count.
 */
#include "imperial_lengths.h"

#include <cmath>
#include <numeric>

namespace vantor::design_ui {
namespace {

constexpr double kMetresPerInch = 0.0254;  // exact by definition
constexpr long long kEighthsPerInch = 8;
constexpr long long kInchesPerFoot = 12;

}  // namespace

std::string ImperialLengthText(double metres) {
    // Rounding once, before splitting, carries correctly: 0.3047 m is 96 eighths, so "1 ft 0 in",
    // not 12 inches.
    const long long eighths = std::llround(std::fabs(metres) / kMetresPerInch * kEighthsPerInch);
    const long long feet = eighths / (kEighthsPerInch * kInchesPerFoot);
    const long long inches = eighths / kEighthsPerInch % kInchesPerFoot;
    const long long fraction = eighths % kEighthsPerInch;

    // A tiny negative length that rounds to zero gets no minus sign.
    std::string text = (metres < 0 && eighths != 0 ? "-" : "") + std::to_string(feet) + " ft ";
    text += std::to_string(inches);
    if (fraction != 0) {
        // 6 eighths share the divisor 2 and become 3/4.
        const long long divisor = std::gcd(fraction, kEighthsPerInch);
        text += " " + std::to_string(fraction / divisor) + "/" +
                std::to_string(kEighthsPerInch / divisor);
    }
    return text + " in";
}

}  // namespace vantor::design_ui
