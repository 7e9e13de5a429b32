#include "vantor/format_fixed.h"

#include <cmath>
#include <cstdint>

#include "vantor/scale_pow10.h"

namespace vantor {
namespace {

constexpr int kSignificantDigits = 18;
constexpr Extended kTenPow18 = 1e18L;  // exact: 5^18 fits the significand

// The value as 0.d1d2d3... x 10^exponent; an empty string is zero.
struct DecimalDigits {
    std::string digits;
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

// Step 2 and 3: the 18-digit string of a non-zero magnitude.
DecimalDigits EighteenDigits(Extended magnitude) {
    DecimalDigits d;
    int frexp_exponent = 0;
    std::frexp(magnitude, &frexp_exponent);  // magnitude = f * 2^e, 0.5 <= f < 1
    d.exponent = EstimateDecimalExponent(frexp_exponent - 1);

    // The scaled value is well inside the extended range, so no overflow.
    Extended s = ScalePow10(magnitude, kSignificantDigits - d.exponent).value_or(0);
    s = std::nearbyint(s);  // first rounding to an integer, ties to even
    if (s >= kTenPow18) {
        // The estimate was one short: the second rounding, ties to even again.
        s = s / 10;
        d.exponent += 1;
    }
    s = std::nearbyint(s);

    auto integer = static_cast<std::uint64_t>(s);
    d.digits.assign(kSignificantDigits, '0');
    for (int i = kSignificantDigits - 1; i >= 0; --i, integer /= 10)
        d.digits[i] = static_cast<char>('0' + integer % 10);
    return d;
}

// Step 4: rounds the string half away from zero at position p = exponent +
// decimals, which may carry into a new leading digit. Trailing zeros go.
void RoundAtDecimal(DecimalDigits& d, int decimals) {
    int p = d.exponent + decimals;
    if (p < 0) {
        d = DecimalDigits{};
        return;
    }
    if (p > kSignificantDigits) p = kSignificantDigits;
    const bool round_up = p < kSignificantDigits && d.digits[p] >= '5';
    d.digits.resize(p);
    if (round_up) {
        // Nines that pass 9 become trailing zeros and are dropped.
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits.assign(1, '1');
            d.exponent += 1;
        } else {
            d.digits.back() = static_cast<char>(d.digits.back() + 1);
        }
    } else {
        while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    }
    if (d.digits.empty()) d.negative = false;
}

char DigitAt(const std::string& digits, int i) {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0';
}

// Step 5: fixed notation with exactly `decimals` digits after the point.
std::string LayOutFixed(const DecimalDigits& d, int decimals) {
    std::string text = d.negative ? "-" : "";
    if (d.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i) text += DigitAt(d.digits, i);
    }
    if (decimals > 0) {
        text += '.';
        // Digit i of the fraction is digit (exponent + i) of the string,
        // which is a leading zero while that index is negative.
        for (int i = 0; i < decimals; ++i) text += DigitAt(d.digits, d.exponent + i);
    }
    return text;
}

// Step 6: d.ddd...E<exponent - 1>, the exponent with at least `decimals` digits.
std::string LayOutExponent(const DecimalDigits& d, int decimals) {
    std::string text = d.negative ? "-" : "";
    text += d.digits.front();
    if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
    std::string exponent = std::to_string(d.exponent - 1);
    if (static_cast<int>(exponent.size()) < decimals)
        exponent.insert(0, decimals - exponent.size(), '0');
    return text + 'E' + exponent;
}

[[gnu::noinline]] std::string Format(Extended value, int decimals) {
    DecimalDigits d;  // step 1: zero of either sign is the empty string
    if (value != 0) {
        d = EighteenDigits(std::fabs(value));
        d.negative = std::signbit(value);
        RoundAtDecimal(d, decimals);
    }
    return d.exponent <= kSignificantDigits ? LayOutFixed(d, decimals) : LayOutExponent(d, decimals);
}

}  // namespace

std::string FormatFixed(Extended value, int decimals) {
    X87Environment environment;
    return Format(value, decimals);
}

}  // namespace vantor
