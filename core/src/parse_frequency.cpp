#include "vantor/parse_frequency.h"

#include <cstdint>
#include <limits>

#include "scale_steps.h"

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
    template <class E>
    std::int64_t TakeDigitsInto(E& m) {
        std::int64_t count = 0;
        for (; !AtEnd() && IsDigit(Peek()); ++pos, ++count) m = m * E{10} + E{Peek() - '0'};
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

// The steps of the syntax that ParseFrequency states, in its order.
template <class E>
[[gnu::noinline]] E Parse(std::string_view text) {
    Reader in{text};
    // Spaces, then a sign directly before the number.
    in.SkipSpaces();
    const bool negative = in.Take('-');
    if (!negative) in.Take('+');

    // The digits on both sides of an optional point.
    E m{0};
    const std::int64_t integer_digits = in.TakeDigitsInto(m);
    const bool has_point = in.Take('.');
    const std::int64_t k = has_point ? in.TakeDigitsInto(m) : 0;
    if (integer_digits == 0 && !has_point) return E{0};

    // The exponent; without digits it is 0 ("5e" reads as 5).
    int exponent = 0;
    if (in.Take('E') || in.Take('e')) {
        const bool exponent_negative = in.Take('-');
        if (!exponent_negative) in.Take('+');
        exponent = in.TakeExponentDigits();
        if (exponent_negative) exponent = -exponent;
    }

    // Only spaces may follow.
    in.SkipSpaces();
    if (!in.AtEnd()) return E{0};

    // One scaling by 10^(exponent - k). A run of decimals longer than
    // any extended exponent scales to zero all the same, so k is bounded to
    // keep the int exact.
    constexpr std::int64_t kBeyondRange = 100000;
    const std::int64_t n = exponent - (k < kBeyondRange ? k : kBeyondRange);
    const std::optional<E> value = ScaleInEnvironment(m, static_cast<int>(n));
    // An overflow makes the text unreadable.
    if (!value) return E{0};
    return negative ? -*value : *value;
}

}  // namespace

template <ExtendedType E>
E ParseFrequency(std::string_view text) {
    // The text is read from memory inside.
    return CallInEnvironment<E>(Parse<E>, text);
}

#if VANTOR_HAVE_SOFT
template SoftExtended ParseFrequency(std::string_view);
#endif
#if VANTOR_HAVE_X87
template X87Extended ParseFrequency(std::string_view);
#endif

}  // namespace vantor
