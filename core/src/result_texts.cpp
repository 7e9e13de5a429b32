#include "vantor/result_texts.h"

#include <cstring>

#include "vantor/antenna_facts.h"
#include "vantor/overflow.h"
#include "vantor/parse_frequency.h"
#include "write_fixed.h"

namespace vantor {
namespace {

constexpr int kFrequencyDecimals = 3;
constexpr int kWireDecimals = 3;
constexpr int kLengthDecimals = 2;

// A number of a result text with its count of decimals.
template <int kDecimals, class E>
struct Fixed {
    E value;
};
template <int kDecimals, class E>
Fixed<kDecimals, E> WithDecimals(E value) {
    return {value};
}

// The room each piece takes at most, and its writing: literals are
// copied with their length known at compile time.
template <class Piece>
struct Room;
template <std::size_t N>
struct Room<char[N]> {
    static constexpr std::size_t value = N - 1;
};
template <int kDecimals, class E>
struct Room<Fixed<kDecimals, E>> {
    static constexpr std::size_t value = MaxFixedWidth(kDecimals);
};
template <std::size_t N>
char* Write(char* out, const char (&literal)[N]) {
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}
template <int kDecimals, class E>
char* Write(char* out, const Fixed<kDecimals, E>& number) {
    return WriteFixedInEnvironment(out, number.value, kDecimals);
}

// Writes the pieces one after the other into a buffer on the stack that
// fits the longest text they can make, then into `text` at once: one
// allocation at most for the whole text.
template <class... Pieces>
void Compose(std::string& text, const Pieces&... pieces) {
    char buffer[(Room<Pieces>::value + ...)];
    char* out = buffer;
    ((out = Write(out, pieces)), ...);
    text.assign(buffer, out);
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
    Compose(texts.TextTitre, "Vantor pour ", WithDecimals<kFrequencyDecimals>(E{d.F}), " Mhz a ",
            WithDecimals<kFrequencyDecimals>(upper_frequency), " Mhz.");
    Compose(texts.TextB, "B = ", WithDecimals<kLengthDecimals>(E{d.B}), " m");
    Compose(texts.TextA, "A = ", WithDecimals<kLengthDecimals>(E{d.A}), " m");
    Compose(texts.TextH, "H = ", WithDecimals<kLengthDecimals>(E{d.H30}), " m pour 30 Degres");
    Compose(texts.TextH2, " (de ", WithDecimals<kLengthDecimals>(E{d.H20}), " m, a ",
            WithDecimals<kLengthDecimals>(E{d.H40}), " m)");
    Compose(texts.TextT, "T = ", WithDecimals<kLengthDecimals>(E{d.T}), " m ");
    Compose(texts.TextL1, "Fil conducteur : 2 x ", WithDecimals<kWireDecimals>(wire_piece), " m,");
    Compose(texts.TextL2, "ou ", WithDecimals<kWireDecimals>(wire_total), " m au total.");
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
