#include "vantor/format_fixed.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "vantor/scale_pow10.h"

namespace vantor {
namespace {

constexpr int kSignificantDigits = 18;
constexpr std::uint64_t kTenPow18 = 1'000'000'000'000'000'000;  // exact in extended: 5^18 < 2^64

// Rounding 0 <= x < 2^63 to an integer, to nearest, ties to even: in
// [2^63, 2^64) the spacing of extended values is 1, so adding 2^63 rounds
// away the fraction, and the significand of the sum is 2^63 plus the
// integer. (nearbyintl rounds the same way but saves and restores the whole
// floating-point environment, and a cast to an integer reloads the control
// word twice: each costs more than the rest of the conversion.)
constexpr ExtendedBits kTwoPow63 = NormalBits(false, 63, kExtendedIntegerBit);

template <class E>
E RoundToInteger(E x) {
    const E two_pow_63 = E::FromBits(kTwoPow63);
    return (x + two_pow_63) - two_pow_63;
}

template <class E>
std::uint64_t RoundToUnsigned(E x) {
    return SignificandBits(x + E::FromBits(kTwoPow63)) - kExtendedIntegerBit;
}

// The value as 0.d1d2d3... x 10^exponent; no digits is zero.
struct DecimalDigits {
    char digits[kSignificantDigits];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// log10(2) cut to 16 fractional bits, so the estimate is never too high for
// the values that can show a digit; floor division also for negative b.
int EstimateDecimalExponent(int binary_exponent) {
    const int scaled = binary_exponent * 19728;
    const int quotient = scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536);
    return quotient + 1;
}

// Writes n < 10^9 as exactly nine digits, two at a time to shorten the
// chain of divisions.
void WriteNineDigits(std::uint32_t n, char* out) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (int i = 7; i >= 1; i -= 2, n /= 100) std::memcpy(out + i, kPairs + 2 * (n % 100), 2);
    out[0] = static_cast<char>('0' + n);
}

// The 18-digit string of a non-zero magnitude, written in place (copying
// the digits out would stall on the two-byte stores).
template <class E>
void WriteEighteenDigits(E magnitude, DecimalDigits& d) {
    d.exponent = EstimateDecimalExponent(BinaryExponent(magnitude));

    // The scaled value is well inside the extended range, so no overflow.
    E s = ScalePow10(magnitude, kSignificantDigits - d.exponent).value_or(E{0});
    s = RoundToInteger(s);  // first rounding to an integer, ties to even
    if (s >= E{static_cast<std::int64_t>(kTenPow18)}) {
        // The estimate was one short: the second rounding, ties to even again.
        s = s / E{10};
        d.exponent += 1;
    }
    const std::uint64_t integer = RoundToUnsigned(s);

    // Two independent halves of nine digits each.
    WriteNineDigits(static_cast<std::uint32_t>(integer / 1'000'000'000), d.digits);
    WriteNineDigits(static_cast<std::uint32_t>(integer % 1'000'000'000), d.digits + 9);
    d.count = kSignificantDigits;
}

// Rounds the string half away from zero at position p = exponent +
// decimals, which may carry into a new leading digit. Trailing zeros go.
void RoundAtDecimal(DecimalDigits& d, int decimals) {
    int p = d.exponent + decimals;
    if (p < 0) {
        d = DecimalDigits{};
        return;
    }
    if (p > kSignificantDigits) p = kSignificantDigits;
    const bool round_up = p < kSignificantDigits && d.digits[p] >= '5';
    d.count = p;
    if (round_up) {
        // Nines that pass 9 become trailing zeros and are dropped.
        while (d.count > 0 && d.digits[d.count - 1] == '9') --d.count;
        if (d.count == 0) {
            d.digits[0] = '1';
            d.count = 1;
            d.exponent += 1;
        } else {
            ++d.digits[d.count - 1];
        }
    } else {
        while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    }
    if (d.count == 0) d.negative = false;
}

char DigitAt(const DecimalDigits& d, int i) { return i >= 0 && i < d.count ? d.digits[i] : '0'; }

// Fixed notation with exactly `decimals` digits after the point.
void AppendLaidOutFixed(std::string& text, const DecimalDigits& d, int decimals) {
    text.reserve(text.size() +
                 static_cast<std::size_t>(std::max(d.exponent, 1) + std::max(decimals, 0) + 2));
    if (d.negative) text += '-';
    if (d.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i) text += DigitAt(d, i);
    }
    if (decimals > 0) {
        text += '.';
        // Digit i of the fraction is digit (exponent + i) of the string,
        // which is a leading zero while that index is negative.
        for (int i = 0; i < decimals; ++i) text += DigitAt(d, d.exponent + i);
    }
}

// Exponent notation: d.ddd...E<exponent - 1>, the exponent with at least `decimals` digits.
void AppendLaidOutExponent(std::string& text, const DecimalDigits& d, int decimals) {
    if (d.negative) text += '-';
    text += d.digits[0];
    if (d.count > 1) {
        text += '.';
        text.append(d.digits + 1, d.count - 1);
    }
    const std::string exponent = std::to_string(d.exponent - 1);
    text += 'E';
    if (static_cast<int>(exponent.size()) < decimals) text.append(decimals - exponent.size(), '0');
    text += exponent;
}

template <class E>
[[gnu::noinline]] void AppendFormatted(std::string& text, E value, int decimals) {
    DecimalDigits d;  // zero of either sign has no digits
    if (!(value == E{0})) {
        WriteEighteenDigits(Abs(value), d);
        d.negative = SignBit(value);
        RoundAtDecimal(d, decimals);
    }
    if (d.exponent <= kSignificantDigits) {
        AppendLaidOutFixed(text, d, decimals);
    } else {
        AppendLaidOutExponent(text, d, decimals);
    }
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
template void AppendFixed(std::string&, SoftExtended, int);
template std::string FormatFixed(SoftExtended, int);
#endif
#if VANTOR_HAVE_X87
template void AppendFixed(std::string&, X87Extended, int);
template std::string FormatFixed(X87Extended, int);
#endif

}  // namespace vantor
