#include "imperial.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "vantor/plain_number.h"

namespace vantor::cli {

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

std::string FormatImperialBlock(const AntennaDimensions& d) {
    std::string out = "    In feet and inches, to the nearest 1/8 in:\n";
    out += "    A = " + FeetAndInches(d.A) + "\n";
    out += "    B = " + FeetAndInches(d.B) + "\n";
    out += "    T = " + FeetAndInches(d.T) + "\n";
    out += "    H = " + FeetAndInches(d.H30) +
           " for 30 degrees (20 degrees: " + FeetAndInches(d.H20) +
           ", 40 degrees: " + FeetAndInches(d.H40) + ")\n";
    out += "    Wire: 2 x " + FeetAndInches(WirePiece(d)) + ", or " +
           FeetAndInches(2.0 * WirePiece(d)) + " in total\n";
    return out;
}

std::string ImperialJsonMembers(const AntennaDimensions& d) {
    const std::pair<const char*, double> lengths[] = {
        {"A", d.A},
        {"B", d.B},
        {"T", d.T},
        {"H20", d.H20},
        {"H30", d.H30},
        {"H40", d.H40},
        {"wire_piece", WirePiece(d)},
        {"wire_total", 2.0 * WirePiece(d)},
    };
    std::string out;
    const char* separator = "";
    for (const auto& [name, metres] : lengths) {
        out += separator + std::string("\"") + name + "\":\"" + FeetAndInches(metres) + "\"";
        separator = ",";
    }
    return out;
}

}  // namespace vantor::cli
