#include "vantor/format_fixed.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "scale_steps.h"
#include "write_fixed.h"

namespace vantor {
namespace {

constexpr int kSignificantDigits = 18;
constexpr std::uint64_t kTenPow18 = 1'000'000'000'000'000'000;  // the first 19-digit integer

// Rounding 0 <= x < 2^63 to an integer, to nearest, ties to even.
template <class E>
std::uint64_t RoundToUnsigned(E x) {
    return static_cast<std::uint64_t>(x.RoundToInt64());
}

// The value as an integer of `count` digits, the first non-zero, and the
// position of the decimal point: value = digits x 10^(exponent - count).
// No digits is zero.
struct DecimalDigits {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// 10^k for 0 <= k <= 19, all exact in 64 bits.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// n / 10^k for 0 <= k <= 18, one function for each k: a division by a
// constant compiles to a multiplication, where one by a variable takes
// tens of cycles.
template <std::size_t K>
std::uint64_t DivideByPowerOfTen(std::uint64_t n) {
    return n / kPowersOfTen[K];
}
template <std::size_t... K>
constexpr auto MakeDividers(std::index_sequence<K...>) {
    return std::array<std::uint64_t (*)(std::uint64_t), sizeof...(K)>{&DivideByPowerOfTen<K>...};
}
constexpr auto kDivideByPowerOfTen =
    MakeDividers(std::make_index_sequence<kSignificantDigits + 1>{});

// log10(2) cut to 16 fractional bits, so the estimate is never too high for
// the values that can show a digit; floor division also for negative b.
int EstimateDecimalExponent(int binary_exponent) {
    const int scaled = binary_exponent * 19728;
    const int quotient = scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536);
    return quotient + 1;
}

// The 18 significant digits of a non-zero magnitude.
template <class E>
DecimalDigits EighteenDigits(E magnitude) {
    DecimalDigits d;
    d.exponent = EstimateDecimalExponent(BinaryExponent(magnitude));
    d.count = kSignificantDigits;

    // The scaled value is well inside the extended range, so no overflow,
    // and below 2 x 10^18 < 2^63, as RoundToUnsigned needs.
    const E scaled =
        ScaleInEnvironment<E, kCannotOverflow>(magnitude, kSignificantDigits - d.exponent).value();
    d.digits = RoundToUnsigned(scaled);  // first rounding to an integer, ties to even
    if (d.digits >= kTenPow18) {
        // The estimate was one short: the second rounding, of that integer
        // divided by ten in extended, then to an integer, ties to even.
        // Done on the integer with the same result: the quotient q + r/10
        // (q < 2^58) keeps at least 6 fraction bits in extended, so the
        // division rounds r/10 by less than 2^-7 and it stays below, at or
        // above one half exactly as r is below, at or above 5.
        const std::uint64_t quotient = d.digits / 10;
        const std::uint64_t remainder = d.digits % 10;
        const bool up = remainder > 5 || (remainder == 5 && quotient % 2 == 1);
        d.digits = quotient + (up ? 1 : 0);
        d.exponent += 1;
    }
    return d;
}

// Rounds the digits half away from zero at `decimals` after the point,
// which may carry into a new leading digit. This rounds the 18-digit
// string, not the exact value: 2.675 as a double has the digits
// 267499999999999982 and gives 2.67.
void RoundAtDecimal(DecimalDigits& d, int decimals) {
    const int keep = d.exponent + decimals;
    if (keep < 0) {
        d = DecimalDigits{};
        return;
    }
    if (keep < d.count) {
        // The dropped part r of `digits`, below 10^(count - keep), is at
        // least five in its first digit exactly when r >= 10^(count - keep) / 2.
        const std::uint64_t unit = kPowersOfTen[d.count - keep];
        const std::uint64_t kept = kDivideByPowerOfTen[d.count - keep](d.digits);
        d.digits = kept + (d.digits - kept * unit >= unit / 2 ? 1 : 0);
        d.count = keep;
        if (d.digits == kPowersOfTen[keep]) {  // 99.9 -> 100: one digit more
            d.count += 1;
            d.exponent += 1;
        }
    }
    if (d.digits == 0) d = DecimalDigits{};  // rounds to zero: no sign either
}

// Writes the `count` digits of n (n < 10^count) ending just before `end`,
// two at a time to shorten the chain of divisions.
void WriteDigits(std::uint64_t n, int count, char* end) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (; count >= 2; count -= 2, n /= 100) {
        end -= 2;
        std::memcpy(end, kPairs + 2 * (n % 100), 2);
    }
    if (count == 1) end[-1] = static_cast<char>('0' + n);
}

char* WriteZeros(char* out, int count) {
    for (; count > 0; --count) *out++ = '0';
    return out;
}

// Fixed notation with `decimals` digits after the point (none when it is 0
// or less): the digits followed by zeros down to the last place written, a
// leading "0" when there is no integer part, then zeros up to the first
// significant decimal.
char* WriteLaidOutFixed(char* out, const DecimalDigits& d, int decimals) {
    const int shown_decimals = std::max(decimals, 0);
    const int trailing_zeros = d.exponent + shown_decimals - d.count;  // >= 0 after rounding
    const int written = d.count + trailing_zeros;                      // digits from the first one
    const int integer_digits = std::max(written - shown_decimals, 1);
    const int leading_zeros = integer_digits + shown_decimals - written;

    if (d.negative) *out++ = '-';
    // The number without its point: leading zeros, digits, trailing zeros.
    out = WriteZeros(out, leading_zeros);
    WriteDigits(d.digits, d.count, out + d.count);
    out = WriteZeros(out + d.count, trailing_zeros);
    if (shown_decimals > 0) {
        // The point goes in before the last `decimals` of them.
        char* const point = out - shown_decimals;
        for (char* p = out; p != point; --p) *p = p[-1];
        *point = '.';
        ++out;
    }
    return out;
}

// Exponent notation: d.ddd...E<exponent - 1>, without trailing zeros, the
// exponent with at least `decimals` digits.
char* WriteLaidOutExponent(char* out, DecimalDigits d, int decimals) {
    while (d.digits % 10 == 0) {
        d.digits /= 10;
        d.count -= 1;
    }
    // Zeroed so that no compiler needs to prove that WriteDigits fills
    // digits[0]; it always does, since d.count is at least 1.
    char digits[kSignificantDigits] = {};
    WriteDigits(d.digits, d.count, digits + d.count);
    if (d.negative) *out++ = '-';
    *out++ = digits[0];
    if (d.count > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + d.count, out);
    }
    *out++ = 'E';
    // Only values of 10^18 and more come here: the exponent is 18 to 4932.
    const int exponent = d.exponent - 1;
    const int width = exponent >= 1000 ? 4 : exponent >= 100 ? 3 : 2;
    out = WriteZeros(out, decimals - width);
    WriteDigits(static_cast<std::uint64_t>(exponent), width, out + width);
    return out + width;
}

}  // namespace

template <ExtendedType E>
char* WriteFixedInEnvironment(char* out, E value, int decimals) {
    DecimalDigits d;  // zero of either sign has no digits
    if (!(value == E{0})) {
        d = EighteenDigits(Abs(value));
        d.negative = SignBit(value);
        RoundAtDecimal(d, decimals);
    }
    if (d.exponent <= kSignificantDigits) return WriteLaidOutFixed(out, d, decimals);
    return WriteLaidOutExponent(out, d, decimals);
}

namespace {

template <class E>
void AppendFormatted(std::string& text, E value, int decimals) {
    const std::size_t start = text.size();
    text.resize(start + MaxFixedWidth(decimals));
    char* const end = WriteFixedInEnvironment(text.data() + start, value, decimals);
    text.resize(static_cast<std::size_t>(end - text.data()));
}

}  // namespace

template <ExtendedType E>
void AppendFixed(std::string& text, E value, int decimals) {
    // The text itself is written to memory inside.
    CallInEnvironment<E>(AppendFormatted<E>, text, value, decimals);
}

template <ExtendedType E>
std::string FormatFixed(E value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

#if VANTOR_HAVE_SOFT
template char* WriteFixedInEnvironment(char*, SoftExtended, int);
template void AppendFixed(std::string&, SoftExtended, int);
template std::string FormatFixed(SoftExtended, int);
#endif
#if VANTOR_HAVE_X87
template char* WriteFixedInEnvironment(char*, X87Extended, int);
template void AppendFixed(std::string&, X87Extended, int);
template std::string FormatFixed(X87Extended, int);
#endif

}  // namespace vantor
