#include "vantor/parse_frequency.h"

#include <cstdint>
#include <limits>

#include "vantor/scale_pow10.h"

namespace vantor {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text; every step reads at most what its rule allows.
struct Reader {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos == text.size(); }
    char Peek() const { return text[pos]; }
    bool Take(char c) {
        if (AtEnd() || Peek() != c) return false;
        ++pos;
        return true;
    }
    void SkipSpaces() {
        while (Take(' ')) {
        }
    }
    // Reads a run of digits into M as M * 10 + d, each operation rounded to
    // extended (exact while M has at most 19 digits). Returns the run length.
    std::int64_t TakeDigitsInto(Extended& m) {
        std::int64_t count = 0;
        for (; !AtEnd() && IsDigit(Peek()); ++pos, ++count) m = m * 10 + (Peek() - '0');
        return count;
    }
    // Reads the exponent's digits; stops right after the digit that brings it
    // to 500 or more, which no extended value needs.
    int TakeExponentDigits() {
        int x = 0;
        while (x < 500 && !AtEnd() && IsDigit(Peek())) x = x * 10 + (text[pos++] - '0');
        return x;
    }
};

[[gnu::noinline]] Extended Parse(std::string_view text) {
    Reader in{text};
    // Steps 1 and 2: spaces, then a sign directly before the number.
    in.SkipSpaces();
    const bool negative = in.Take('-');
    if (!negative) in.Take('+');

    // Steps 3 to 5: the digits on both sides of an optional point.
    Extended m = 0;
    const std::int64_t integer_digits = in.TakeDigitsInto(m);
    const bool has_point = in.Take('.');
    const std::int64_t k = has_point ? in.TakeDigitsInto(m) : 0;
    if (integer_digits == 0 && !has_point) return 0;

    // Step 6: the exponent; without digits it is 0 ("5e" reads as 5).
    int exponent = 0;
    if (in.Take('E') || in.Take('e')) {
        const bool exponent_negative = in.Take('-');
        if (!exponent_negative) in.Take('+');
        exponent = in.TakeExponentDigits();
        if (exponent_negative) exponent = -exponent;
    }

    // Steps 7 and 8: only spaces may follow.
    in.SkipSpaces();
    if (!in.AtEnd()) return 0;

    // Step 9: one scaling by 10^(exponent - k). A run of decimals longer than
    // any extended exponent scales to zero all the same, so k is bounded to
    // keep the int exact.
    constexpr std::int64_t kBeyondRange = 100000;
    const std::int64_t n = exponent - (k < kBeyondRange ? k : kBeyondRange);
    const std::optional<Extended> value = ScalePow10(m, static_cast<int>(n));
    // Step 10: an overflow makes the text unreadable.
    if (!value) return 0;
    return negative ? -*value : *value;
}

}  // namespace

Extended ParseFrequency(std::string_view text) {
    X87Environment environment;  // the text is read from memory inside
    Extended value = Parse(text);
    PinInsideEnvironment(value);
    return value;
}

}  // namespace vantor
