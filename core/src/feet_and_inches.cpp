#include "vantor/feet_and_inches.h"

#include <cmath>
#include <numeric>

#include "vantor/plain_number.h"

namespace vantor {

namespace {

constexpr long long kEighthsPerInch = 8;
constexpr long long kInchesPerFoot = 12;
constexpr double kFeetPerMetre = 1.0 / (kMetresPerInch * 12.0);
// Below 2^53 eighths every count is exact in a double.
constexpr double kMostEighths = 9007199254740992.0;

}  // namespace

double WirePiece(const AntennaDimensions& d) { return d.A + d.B; }

std::string FeetAndInches(double metres) {
    const double eighths_real = std::round(metres / kMetresPerInch * kEighthsPerInch);
    if (!(std::abs(eighths_real) < kMostEighths))
        return FormatPlain(metres * kFeetPerMetre, 3) + " ft";
    long long eighths = static_cast<long long>(eighths_real);
    std::string text = eighths < 0 ? "-" : "";
    eighths = std::llabs(eighths);
    const long long feet = eighths / (kEighthsPerInch * kInchesPerFoot);
    const long long inches = eighths / kEighthsPerInch % kInchesPerFoot;
    long long numerator = eighths % kEighthsPerInch;
    long long denominator = kEighthsPerInch;
    const long long divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;

    std::string inch_part;
    if (inches != 0) inch_part = std::to_string(inches);
    if (numerator != 0)
        inch_part += (inch_part.empty() ? "" : " ") + std::to_string(numerator) + "/" +
                     std::to_string(denominator);
    if (feet != 0) text += std::to_string(feet) + " ft";
    if (!inch_part.empty()) text += (feet != 0 ? " " : "") + inch_part + " in";
    if (feet == 0 && inch_part.empty()) text = "0 in";
    return text;
}

}  // namespace vantor
