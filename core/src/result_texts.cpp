#include "vantor/result_texts.h"

#include <cmath>
#include <initializer_list>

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

// The nearest double, ties to even.
double RoundToDouble(Extended value) {
    X87Environment environment;
    PinInsideEnvironment(value);
    double rounded = static_cast<double>(value);
    PinInsideEnvironment(rounded);
    return rounded;
}

// The pieces one after the other, in a single allocation.
std::string Join(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces) text += piece;
    return text;
}

}  // namespace

std::optional<double> ReadFrequency(std::string_view text) {
    const double frequency = RoundToDouble(ParseFrequency(text));
    if (std::isinf(frequency)) throw EOverflow();
    if (frequency == 0) return std::nullopt;  // also -0, and every unreadable text
    return frequency;
}

ResultTexts ComposeResultTexts(const AntennaDimensions& d) {
    X87Environment environment;  // reads the dimensions and writes the texts in memory
    // Exact in extended: 5F needs at most 56 significant bits, A + B at most
    // 59 (same sign, B about 50/3 of A), and doubling is exact.
    const Extended upper_frequency = Extended{d.F} * kRangeFactor;
    const Extended wire_piece = Extended{d.A} + Extended{d.B};
    const Extended wire_total = 2 * wire_piece;

    const std::string f = FormatFixed(d.F, kFrequencyDecimals);
    const std::string f5 = FormatFixed(upper_frequency, kFrequencyDecimals);
    const std::string b = FormatFixed(d.B, kLengthDecimals);
    const std::string a = FormatFixed(d.A, kLengthDecimals);
    const std::string h30 = FormatFixed(d.H30, kLengthDecimals);
    const std::string h20 = FormatFixed(d.H20, kLengthDecimals);
    const std::string h40 = FormatFixed(d.H40, kLengthDecimals);
    const std::string t = FormatFixed(d.T, kLengthDecimals);
    const std::string piece = FormatFixed(wire_piece, kWireDecimals);
    const std::string total = FormatFixed(wire_total, kWireDecimals);

    ResultTexts texts;
    texts.TextTitre = Join({"Vantor pour ", f, " Mhz a ", f5, " Mhz."});
    texts.TextB = Join({"B = ", b, " m"});
    texts.TextA = Join({"A = ", a, " m"});
    texts.TextH = Join({"H = ", h30, " m pour 30 Degres"});
    texts.TextH2 = Join({" (de ", h20, " m, a ", h40, " m)"});
    texts.TextT = Join({"T = ", t, " m "});
    texts.TextL1 = Join({"Fil conducteur : 2 x ", piece, " m,"});
    texts.TextL2 = Join({"ou ", total, " m au total."});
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
