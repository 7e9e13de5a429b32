#include "vantor/result_texts.h"

#include <cstring>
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
constexpr int kRangeFactor = 5;

// A piece of a result text: a literal, or a number with its decimals.
template <class E>
struct Piece {
    // Implicit, so that a text's pieces read as the sentence they make.
    Piece(const char* text) : literal(text) {}  // NOLINT(google-explicit-constructor)
    Piece(E number, int count) : value(number), decimals(count) {}
    Piece(double number, int count) : value(number), decimals(count) {}
    const char* literal = nullptr;
    E value{0};
    int decimals = 0;
};

// Writes the pieces one after the other into `text`, reserving once for
// the usual widths of the numbers (a short text stays in the string itself).
template <class E>
void Compose(std::string& text, std::initializer_list<Piece<E>> pieces) {
    constexpr std::size_t kUsualNumberWidth = 8;
    std::size_t size = 0;
    for (const Piece<E>& piece : pieces)
        size += piece.literal != nullptr ? std::strlen(piece.literal) : kUsualNumberWidth;
    text.reserve(size);
    for (const Piece<E>& piece : pieces) {
        if (piece.literal != nullptr) {
            text += piece.literal;
        } else {
            AppendFixed(text, piece.value, piece.decimals);
        }
    }
}

}  // namespace

template <ExtendedType E>
std::optional<double> ReadFrequency(std::string_view text) {
    const double frequency = RoundToDouble(ParseFrequency<E>(text));  // throws on overflow
    if (frequency == 0) return std::nullopt;  // also -0, and every unreadable text
    return frequency;
}

template <ExtendedType E>
ResultTexts ComposeResultTexts(const AntennaDimensions& d) {
    const typename E::Environment
        environment;  // reads the dimensions and writes the texts in memory
    // Exact in extended: 5F needs at most 56 significant bits, A + B at most
    // 59 (same sign, B about 50/3 of A), and doubling is exact.
    const E upper_frequency = E{d.F} * E{kRangeFactor};
    const E wire_piece = E{d.A} + E{d.B};
    const E wire_total = E{2} * wire_piece;

    // Each text is the literal pieces and the numbers, appended in place.
    ResultTexts texts;
    Compose<E>(texts.TextTitre, {"Vantor pour ",
                                 {d.F, kFrequencyDecimals},
                                 " Mhz a ",
                                 {upper_frequency, kFrequencyDecimals},
                                 " Mhz."});
    Compose<E>(texts.TextB, {"B = ", {d.B, kLengthDecimals}, " m"});
    Compose<E>(texts.TextA, {"A = ", {d.A, kLengthDecimals}, " m"});
    Compose<E>(texts.TextH, {"H = ", {d.H30, kLengthDecimals}, " m pour 30 Degres"});
    Compose<E>(texts.TextH2,
               {" (de ", {d.H20, kLengthDecimals}, " m, a ", {d.H40, kLengthDecimals}, " m)"});
    Compose<E>(texts.TextT, {"T = ", {d.T, kLengthDecimals}, " m "});
    Compose<E>(texts.TextL1, {"Fil conducteur : 2 x ", {wire_piece, kWireDecimals}, " m,"});
    Compose<E>(texts.TextL2, {"ou ", {wire_total, kWireDecimals}, " m au total."});
    return texts;
}

template <ExtendedType E>
std::optional<ResultTexts> CalculateResultTexts(std::string_view text) {
    const std::optional<double> frequency = ReadFrequency<E>(text);
    if (!frequency) return std::nullopt;
    // Every dimension is complete before the first text is formed, so an
    // overflow never leaves part of the texts behind.
    return ComposeResultTexts<E>(ComputeDimensions<E>(*frequency));
}

#if VANTOR_HAVE_SOFT
template std::optional<double> ReadFrequency<SoftExtended>(std::string_view);
template ResultTexts ComposeResultTexts<SoftExtended>(const AntennaDimensions&);
template std::optional<ResultTexts> CalculateResultTexts<SoftExtended>(std::string_view);
#endif
#if VANTOR_HAVE_X87
template std::optional<double> ReadFrequency<X87Extended>(std::string_view);
template ResultTexts ComposeResultTexts<X87Extended>(const AntennaDimensions&);
template std::optional<ResultTexts> CalculateResultTexts<X87Extended>(std::string_view);
#endif

}  // namespace vantor
