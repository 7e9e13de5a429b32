#include "vantor/result_texts.h"

#include <cmath>

#include "vantor/format_fixed.h"
#include "vantor/overflow.h"
#include "vantor/parse_frequency.h"

namespace vantor {
namespace {

constexpr int kFrequencyDecimals = 3;
constexpr int kWireDecimals = 3;
constexpr int kLengthDecimals = 2;

// The upper end of the usable range is five times the lowest frequency.
constexpr Extended kRangeFactor = 5;

}  // namespace

std::optional<double> ReadFrequency(std::string_view text) {
    const Extended parsed = ParseFrequency(text);
    double frequency;
    {
        X87Environment environment;
        frequency = static_cast<double>(parsed);  // nearest double, ties to even
    }
    if (std::isinf(frequency)) throw EOverflow();
    if (frequency == 0) return std::nullopt;  // also -0, and every unreadable text
    return frequency;
}

ResultTexts ComposeResultTexts(const AntennaDimensions& d) {
    X87Environment environment;
    // Exact in extended: 5F needs at most 56 significant bits, A + B at most
    // 59 (same sign, B about 50/3 of A), and doubling is exact.
    const Extended upper_frequency = Extended{d.F} * kRangeFactor;
    const Extended wire_piece = Extended{d.A} + Extended{d.B};
    const Extended wire_total = 2 * wire_piece;

    ResultTexts texts;
    texts.TextTitre = "Vantor pour " + FormatFixed(d.F, kFrequencyDecimals) + " Mhz a " +
                      FormatFixed(upper_frequency, kFrequencyDecimals) + " Mhz.";
    texts.TextB = "B = " + FormatFixed(d.B, kLengthDecimals) + " m";
    texts.TextA = "A = " + FormatFixed(d.A, kLengthDecimals) + " m";
    texts.TextH = "H = " + FormatFixed(d.H30, kLengthDecimals) + " m pour 30 Degres";
    texts.TextH2 = " (de " + FormatFixed(d.H20, kLengthDecimals) + " m, a " +
                   FormatFixed(d.H40, kLengthDecimals) + " m)";
    texts.TextT = "T = " + FormatFixed(d.T, kLengthDecimals) + " m ";
    texts.TextL1 = "Fil conducteur : 2 x " + FormatFixed(wire_piece, kWireDecimals) + " m,";
    texts.TextL2 = "ou " + FormatFixed(wire_total, kWireDecimals) + " m au total.";
    return texts;
}

std::optional<ResultTexts> CalculateResultTexts(std::string_view text) {
    const std::optional<double> frequency = ReadFrequency(text);
    if (!frequency) return std::nullopt;
    // Every dimension is complete before the first text is formed, so an
    // overflow never leaves part of the texts behind.
    return ComposeResultTexts(ComputeDimensions(*frequency));
}

}  // namespace vantor
