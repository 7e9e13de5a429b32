// Fuzz target: the whole calculation request on arbitrary bytes, as pasted
// into the field or read by `vantor-cli --tsv`.
//
// Besides never crashing, leaking or hanging, every text must:
// - give the same outcome on every call, also when the caller's x87 unit
//   runs with another precision, and the same value, dimensions and texts
//   when it also rounds otherwise and unmasks exceptions;
// - give the outcome that its number calls for: nothing for zero and for
//   every text outside the number syntax, an overflow only for magnitudes
//   beyond what the dimensions can hold, texts otherwise;
// - read, where the reading is a single rounding, as the C library reads it;
// - give plain ASCII texts of the fixed wording whose numbers agree with the
//   frequency and with each other (5F, A + B, T, the mast heights);
// - give the same outcome through the command line's code, whose TSV and
//   JSON lines stay one line each;
// - keep its outcome when blanks surround it, and mirror it under a '-'.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "cli_output.h"
#include "fuzz_checks.h"
#include "vantor/calculation.h"
#include "vantor/dimensions.h"
#include "vantor/overflow.h"
#include "vantor/parse_frequency.h"
#include "vantor/result_texts.h"

namespace vantor::fuzz {
namespace {

struct Outcome {
    enum class Kind { kNothing, kTexts, kOverflow };
    Kind kind = Kind::kNothing;
    ResultTexts texts;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome Calculate(std::string_view text) {
    Outcome outcome;
    try {
        if (std::optional<ResultTexts> texts = CalculateResultTexts<X87Extended>(text)) {
            outcome.kind = Outcome::Kind::kTexts;
            outcome.texts = std::move(*texts);
        }
    } catch (const EOverflow&) {
        outcome.kind = Outcome::Kind::kOverflow;
    }
    return outcome;
}

// What the number syntax says about a text, found independently of the
// core's reader: whether it is a number at all, and the parts that tell
// whether its value is a single rounding of the decimal.
struct Syntax {
    bool readable = false;
    int significant_digits = 0;  // digits from the first non-zero one
    long long scale = 0;         // exponent minus the count of decimals
};

Syntax ReadSyntax(std::string_view t) {
    Syntax s;
    std::size_t i = 0;
    const auto skip_blanks = [&] {
        while (i < t.size() && t[i] == ' ') ++i;
    };
    const auto digits = [&](bool count_decimals) {
        const std::size_t start = i;
        for (; i < t.size() && IsDigit(t[i]); ++i) {
            if (s.significant_digits > 0 || t[i] != '0') ++s.significant_digits;
            if (count_decimals) --s.scale;
        }
        return i - start;
    };
    skip_blanks();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t integer_digits = digits(false);
    const bool point = i < t.size() && t[i] == '.';
    if (point) ++i;
    const std::size_t decimals = point ? digits(true) : 0;
    if (integer_digits + decimals == 0 && !point) return s;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        // The exponent ends with the digit that brings it to 500 or more.
        long long exponent = 0;
        while (exponent < 500 && i < t.size() && IsDigit(t[i]))
            exponent = exponent * 10 + (t[i++] - '0');
        s.scale += negative ? -exponent : exponent;
    }
    skip_blanks();
    s.readable = i == t.size();
    return s;
}

// A number slot of a text and the count of decimals written there.
struct Piece {
    std::string_view literal;  // empty for a number slot
    int decimals = 0;
};

// Matches `text` against literals and number slots; writes the slots'
// values, read by the C library, into `values`. A slot ends at the blank
// that starts the next literal.
bool MatchTexts(std::string_view text, std::initializer_list<Piece> pieces, Extended* values,
                bool* negative) {
    for (const Piece& piece : pieces) {
        if (!piece.literal.empty()) {
            if (!text.starts_with(piece.literal)) return false;
            text.remove_prefix(piece.literal.size());
            continue;
        }
        const std::size_t end = text.find(' ');
        if (end == std::string_view::npos) return false;
        const std::string_view number = text.substr(0, end);
        const WrittenNumber written = ReadWrittenNumber(number, piece.decimals);
        if (!written.well_formed) return false;
        *values++ = ReadWithCLibrary(number);
        *negative++ = written.negative;
        text.remove_prefix(end);
    }
    return text.empty();
}

// |a - b| within the rounding of the shown digits (`units`, in half units of
// the last decimals added up) and a relative slack for the 18-digit limit
// and the double rounding of the dimensions.
bool Agree(Extended a, Extended b, Extended units, Extended magnitude) {
    return std::fabs(a - b) <= units + 1e-15L * magnitude;
}

void CheckTexts(std::string_view input, const ResultTexts& t, double frequency) {
    const std::string where = Escaped(input);
    const std::string all =
        t.TextTitre + t.TextB + t.TextA + t.TextH + t.TextH2 + t.TextT + t.TextL1 + t.TextL2;
    Require(IsPlainAscii(all), "the texts are plain ASCII", where);

    constexpr Piece n2{{}, 2};
    constexpr Piece n3{{}, 3};
    Extended v[10];
    bool minus[10];
    Require(MatchTexts(t.TextTitre, {{"Vantor pour "}, n3, {" Mhz a "}, n3, {" Mhz."}}, v, minus),
            "TextTitre has its wording", where + " -> " + t.TextTitre);
    Require(MatchTexts(t.TextB, {{"B = "}, n2, {" m"}}, v + 2, minus + 2), "TextB has its wording",
            where + " -> " + t.TextB);
    Require(MatchTexts(t.TextA, {{"A = "}, n2, {" m"}}, v + 3, minus + 3), "TextA has its wording",
            where + " -> " + t.TextA);
    Require(MatchTexts(t.TextH, {{"H = "}, n2, {" m pour 30 Degres"}}, v + 4, minus + 4),
            "TextH has its wording", where + " -> " + t.TextH);
    Require(MatchTexts(t.TextH2, {{" (de "}, n2, {" m, a "}, n2, {" m)"}}, v + 5, minus + 5),
            "TextH2 has its wording", where + " -> " + t.TextH2);
    Require(MatchTexts(t.TextT, {{"T = "}, n2, {" m "}}, v + 7, minus + 7), "TextT has its wording",
            where + " -> " + t.TextT);
    Require(MatchTexts(t.TextL1, {{"Fil conducteur : 2 x "}, n3, {" m,"}}, v + 8, minus + 8),
            "TextL1 has its wording", where + " -> " + t.TextL1);
    Require(MatchTexts(t.TextL2, {{"ou "}, n3, {" m au total."}}, v + 9, minus + 9),
            "TextL2 has its wording", where + " -> " + t.TextL2);

    const Extended f = v[0], f5 = v[1], b = v[2], a = v[3], h30 = v[4], h20 = v[5], h40 = v[6],
                   t_ = v[7], l1 = v[8], l2 = v[9];
    const Extended u2 = 0.005L, u3 = 0.0005L;  // half a unit of the last decimal
    const Extended fl = frequency;
    const std::string shown = where + " -> " + t.TextTitre + " | " + t.TextB + " | " + t.TextA +
                              " | " + t.TextH + " | " + t.TextH2 + " | " + t.TextT + " | " +
                              t.TextL1 + " | " + t.TextL2;
    Require(Agree(f, fl, u3, std::fabs(fl)), "the title shows the frequency read", shown);
    Require(Agree(f5, 5 * f, 6 * u3, std::fabs(f5)), "the title's upper end is 5F", shown);
    Require(Agree(3 * b, 50 * a, 53 * u2, std::fabs(3 * b) + std::fabs(50 * a)),
            "A and B are in the ratio 3 : 50", shown);
    // The end triangles' height is positive whatever the sign of F.
    Require(Agree(t_, 2 * b + std::sqrt(3.0L) * std::fabs(a), 4.8L * u2,
                  std::fabs(t_) + 2 * std::fabs(b)),
            "T is 2B + |A| sqrt(3)", shown);
    Require(Agree(h30, 0.5L * t_ + 1.85L, 1.5L * u2, std::fabs(t_)), "H30 follows T", shown);
    Require(Agree(h20, 0.342L * t_ + 1.85L, 1.342L * u2, std::fabs(t_)), "H20 follows T", shown);
    Require(Agree(h40, 0.643L * t_ + 1.85L, 1.643L * u2, std::fabs(t_)), "H40 follows T", shown);
    Require(Agree(l1, a + b, u3 + 2 * u2, std::fabs(l1)), "the wire piece is A + B", shown);
    Require(Agree(l2, 2 * l1, 3 * u3, std::fabs(l2)), "the wire total is twice the piece", shown);

    // A minus sign only on a negative frequency's numbers, and on every one
    // of them that is not zero after rounding (the heights add a positive
    // 1.85 m and may keep either sign).
    for (const int i : {0, 1, 2, 3, 7, 8, 9}) {
        Require(minus[i] == (frequency < 0 && v[i] != 0),
                "a minus sign exactly on negative results", shown);
    }
}

void CheckCommandLine(std::string_view input, const Outcome& expected) {
    const std::string where = Escaped(input);
    const Calculation outcome = vantor::Calculate(input);
    const bool same =
        (outcome.kind == Calculation::Kind::kTexts && expected.kind == Outcome::Kind::kTexts &&
         outcome.texts == expected.texts) ||
        (outcome.kind == Calculation::Kind::kNothing && expected.kind == Outcome::Kind::kNothing) ||
        (outcome.kind == Calculation::Kind::kOverflow && expected.kind == Outcome::Kind::kOverflow);
    Require(same, "the command line calculates as the window does", where);

    const std::string tsv = cli::FormatTsvLine(input, outcome);
    Require(tsv.find('\n') == tsv.size() - 1 && tsv.find('\r') == std::string::npos,
            "a TSV answer is one line", where);
    std::size_t tabs = 0;
    for (const char c : tsv) tabs += c == '\t' ? 1 : 0;
    Require(tabs == (outcome.kind == Calculation::Kind::kTexts ? 8u : 1u),
            "a TSV answer has its count of fields", where + " -> " + Escaped(tsv));

    const std::string json = cli::FormatJson(input, outcome);
    bool control = false;
    for (std::size_t i = 0; i + 1 < json.size(); ++i)
        control |= static_cast<unsigned char>(json[i]) < 0x20;
    Require(!control && json.front() == '{' && json.ends_with("}\n"),
            "a JSON answer is one object on one line", where + " -> " + Escaped(json));
}

void CheckText(std::string_view text) {
    const std::string where = Escaped(text);
    const Outcome outcome = Calculate(text);
    Require(Calculate(text) == outcome, "the same text gives the same outcome", where);
    Require(CallUnderControlWord(kTowardZeroWord, [&] { return Calculate(text); }) == outcome,
            "the outcome does not depend on the caller's x87 settings", where);

    // The outcome follows from the value read.
    const Syntax syntax = ReadSyntax(text);
    const Extended value = ParseX87(text);
    const Extended value_toward_zero =
        CallUnderControlWord(kTowardZeroWord, [&] { return ParseX87(text); });
    Require(value_toward_zero == value && std::signbit(value_toward_zero) == std::signbit(value),
            "the value read does not depend on the caller's x87 settings", where);
    if (!syntax.readable) {
        Require(value == 0, "a text outside the number syntax reads as 0", where);
    } else if (syntax.significant_digits <= 19 && syntax.scale >= -27 && syntax.scale <= 27) {
        // An exact integer scaled by an exact power of ten: one rounding,
        // which the C library also makes.
        const Extended expected = ReadWithCLibrary(text);
        Require(value == expected, "a single-rounding text reads as the C library reads it", where);
    }
    const double frequency = static_cast<double>(value);
    const double magnitude = std::fabs(frequency);
    if (frequency == 0) {
        Require(outcome.kind == Outcome::Kind::kNothing, "zero gives nothing", where);
    } else if (std::isinf(frequency) || magnitude < 2e-307) {
        Require(outcome.kind == Outcome::Kind::kOverflow, "out of the double range overflows",
                where);
    } else if (magnitude >= 1e-306) {
        Require(outcome.kind == Outcome::Kind::kTexts, "a frequency in range gives texts", where);
    }
    if (outcome.kind == Outcome::Kind::kTexts) {
        const AntennaDimensions d = ComputeDimensions<X87Extended>(frequency);
        const AntennaDimensions d_toward_zero = CallUnderControlWord(
            kTowardZeroWord, [&] { return ComputeDimensions<X87Extended>(frequency); });
        Require(std::memcmp(&d, &d_toward_zero, sizeof d) == 0,
                "the dimensions do not depend on the caller's x87 settings", where);
        const ResultTexts texts_toward_zero =
            CallUnderControlWord(kTowardZeroWord, [&] { return ComposeResultTexts(d); });
        Require(texts_toward_zero == outcome.texts,
                "the texts do not depend on the caller's x87 settings", where);
        CheckTexts(text, outcome.texts, frequency);
    }
    CheckCommandLine(text, outcome);

    // Blanks around a text change nothing; a '-' before a text that starts
    // with its number negates the value and keeps the kind of outcome.
    const std::string padded = " " + std::string(text) + "  ";
    Require(Calculate(padded) == outcome, "surrounding blanks change nothing", where);
    if (!text.empty() && (IsDigit(text.front()) || text.front() == '.')) {
        const std::string negated = "-" + std::string(text);
        const Extended negated_value = ParseX87(negated);
        Require(negated_value == -value, "a leading '-' negates the value", where);
        Require(value == 0 || std::signbit(negated_value) != std::signbit(value),
                "a leading '-' flips the sign of a number", where);
        // Except between the two overflow boundaries of the dimensions: C is
        // positive for either sign, so |T| = |2C + 2B| is smaller for a
        // negative frequency, which still gives texts from about 5.27e-307
        // while a positive one overflows below about 5.85e-307.
        const Outcome::Kind negated_kind = Calculate(negated).kind;
        const bool between_boundaries = outcome.kind == Outcome::Kind::kOverflow &&
                                        negated_kind == Outcome::Kind::kTexts &&
                                        value > 5.2e-307L && value < 5.9e-307L;
        Require(negated_kind == outcome.kind || between_boundaries,
                "a leading '-' keeps the kind of outcome", where);
    }
}

}  // namespace
}  // namespace vantor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantor::fuzz::CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
