// The x87 80-bit extended format, in which the calculation core evaluates
// its formulas and conversions. Every fact about the format lives here; the
// arithmetic on it is in x87_extended.h and soft_extended.h.
#pragma once

#include <cstdint>

namespace vantor {

// 64-bit significand with an explicit integer bit (bit 63), 15-bit exponent
// with bias 0x3FFF, a sign bit above the exponent.
inline constexpr int kExtendedSignificandBits = 64;
inline constexpr int kExtendedExponentBits = 15;
inline constexpr int kExtendedExponentBias = 0x3FFF;
inline constexpr std::uint16_t kExtendedExponentMask = (1u << kExtendedExponentBits) - 1;
inline constexpr std::uint16_t kExtendedSignMask = 1u << kExtendedExponentBits;
inline constexpr std::uint64_t kExtendedIntegerBit = std::uint64_t{1} << 63;

// Exponents b of finite non-zero values, 2^b <= |x| < 2^(b+1): normal values
// from kExtendedMinNormalExponent, subnormals down to kExtendedMinExponent.
inline constexpr int kExtendedMaxExponent = kExtendedExponentMask - 1 - kExtendedExponentBias;
inline constexpr int kExtendedMinNormalExponent = 1 - kExtendedExponentBias;
inline constexpr int kExtendedMinExponent =
    kExtendedMinNormalExponent - (kExtendedSignificandBits - 1);
static_assert(kExtendedMaxExponent == 16383 && kExtendedMinExponent == -16445);

// The encoding of one value, as the x87 unit stores it in memory (significand
// in bytes 0-7, sign and biased exponent in bytes 8-9). Constants of the core
// are written in this form, so that no compiler can round them through a
// shorter floating-point type.
//   biased exponent 0:       zero (significand 0) or subnormal,
//                            value = significand * 2^(1 - bias - 63)
//   biased 1 .. 0x7FFE:      value = significand * 2^(biased - bias - 63),
//                            integer bit set
//   biased 0x7FFF:           infinity (significand 2^63) or NaN
struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t sign_exponent = 0;

    constexpr bool Negative() const { return (sign_exponent & kExtendedSignMask) != 0; }
    constexpr int BiasedExponent() const { return sign_exponent & kExtendedExponentMask; }
    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// The encoding of significand * 2^(exponent - 63) for a normal value:
// `exponent` is that of the integer bit, which must be set.
constexpr ExtendedBits NormalBits(bool negative, int exponent, std::uint64_t significand) {
    return {significand, static_cast<std::uint16_t>((negative ? kExtendedSignMask : 0) |
                                                    (exponent + kExtendedExponentBias))};
}

inline constexpr ExtendedBits kExtendedInfinityBits{kExtendedIntegerBit, kExtendedExponentMask};

}  // namespace vantor
