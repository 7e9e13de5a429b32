#include "vantor/soft_extended.h"

#include <mpfr.h>

#include <bit>

namespace vantor {
namespace {

// MPFR writes a number as 0.1xxx * 2^e, a significand in [1/2, 1), where the
// format writes 1.xxx * 2^b: e = b + 1. Hence its exponent range.
constexpr mpfr_prec_t kPrecision = kExtendedSignificandBits;
constexpr mpfr_exp_t kEmin = kExtendedMinExponent + 1;
constexpr mpfr_exp_t kEmax = kExtendedMaxExponent + 1;
static_assert(kEmin == -16444 && kEmax == 16384);
constexpr mpfr_exp_t kMinNormalExponent = kExtendedMinNormalExponent + 1;

// The significand of 64 bits in as many limbs as it takes, least
// significant limb first, the top bit of the value at the top of the last.
constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
static_assert(kLimbs * GMP_NUMB_BITS == kPrecision, "limbs of 32 or 64 bits");

// The NaN the x87 unit makes from valid operands (the "indefinite").
constexpr ExtendedBits kIndefinite{0xC000000000000000, 0xFFFF};

// An MPFR number over a significand of its own, on the stack: no allocation.
class Number {
  public:
    Number() { mpfr_custom_init_set(x_, MPFR_ZERO_KIND, 0, kPrecision, limbs_); }
    explicit Number(ExtendedBits bits) {
        const int biased = bits.BiasedExponent();
        std::uint64_t significand = bits.significand;
        int kind = MPFR_REGULAR_KIND;
        mpfr_exp_t exponent = 0;
        if (biased == kExtendedExponentMask) {
            kind = significand == kExtendedIntegerBit ? MPFR_INF_KIND : MPFR_NAN_KIND;
        } else if (biased == 0) {
            if (significand == 0) {
                kind = MPFR_ZERO_KIND;
            } else {
                // Subnormal (or the pseudo-subnormal with the integer bit set,
                // which the x87 unit reads with the same scale): normalise.
                const int shift = std::countl_zero(significand);
                significand <<= shift;
                exponent = kMinNormalExponent - shift;
            }
        } else if ((significand & kExtendedIntegerBit) == 0) {
            kind = MPFR_NAN_KIND;  // an unnormal: an invalid operand
        } else {
            exponent = biased - kExtendedExponentBias + 1;
        }
        for (int i = 0; i < kLimbs; ++i)
            limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
        mpfr_custom_init_set(x_, bits.Negative() ? -kind : kind, exponent, kPrecision, limbs_);
    }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return x_; }
    mpfr_srcptr get() const { return x_; }

    ExtendedBits Encoding() const {
        if (mpfr_nan_p(x_)) return kIndefinite;
        const std::uint16_t sign = mpfr_signbit(x_) ? kExtendedSignMask : std::uint16_t{0};
        if (mpfr_inf_p(x_))
            return {kExtendedIntegerBit, static_cast<std::uint16_t>(sign | kExtendedExponentMask)};
        if (mpfr_zero_p(x_)) return {0, sign};
        std::uint64_t significand = 0;
        for (int i = 0; i < kLimbs; ++i)
            significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
        const mpfr_exp_t exponent = mpfr_get_exp(x_);
        if (exponent >= kMinNormalExponent) {
            return {significand,
                    static_cast<std::uint16_t>(sign | (exponent - 1 + kExtendedExponentBias))};
        }
        // A subnormal: mpfr_subnormalize left the bits below its last place zero.
        return {significand >> (kMinNormalExponent - exponent), sign};
    }

  private:
    mp_limb_t limbs_[kLimbs];
    mpfr_t x_;
};

// Rounds an exact result of MPFR (with its ternary value `inexact`) to the
// format: first to 64 bits and the exponent range, done by the operation
// itself, then mpfr_subnormalize narrows a subnormal without rounding twice.
SoftExtended Result(Number& r, int inexact) {
    mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
    return SoftExtended::FromBits(r.Encoding());
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

SoftExtended Apply(Binary operation, SoftExtended a, SoftExtended b) {
    const SoftEnvironment environment;
    const Number x(a.Bits()), y(b.Bits());
    Number r;
    return Result(r, operation(r.get(), x.get(), y.get(), MPFR_RNDN));
}

// The encoding of |significand| * 2^(exponent - 63), exact, for a non-zero
// significand in the normal range.
ExtendedBits Normalised(bool negative, int exponent, std::uint64_t significand) {
    const int shift = std::countl_zero(significand);
    return NormalBits(negative, exponent - shift, significand << shift);
}

}  // namespace

SoftEnvironment::SoftEnvironment() noexcept
    : saved_emin_(mpfr_get_emin()), saved_emax_(mpfr_get_emax()) {
    if (saved_emin_ != kEmin) mpfr_set_emin(kEmin);
    if (saved_emax_ != kEmax) mpfr_set_emax(kEmax);
}

SoftEnvironment::~SoftEnvironment() {
    if (saved_emin_ != kEmin) mpfr_set_emin(saved_emin_);
    if (saved_emax_ != kEmax) mpfr_set_emax(saved_emax_);
}

SoftExtended::SoftExtended(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint16_t sign = negative ? kExtendedSignMask : std::uint16_t{0};
    if (biased == 0x7FF) {
        // Infinity, or a NaN with its payload in the same upper bits.
        bits_ = {kExtendedIntegerBit | (fraction << 11),
                 static_cast<std::uint16_t>(sign | kExtendedExponentMask)};
    } else if (biased == 0) {
        // Zero, or a double subnormal: fraction * 2^-1074, normal here.
        bits_ = fraction == 0 ? ExtendedBits{0, sign} : Normalised(negative, -1074 + 63, fraction);
    } else {
        bits_ = NormalBits(negative, biased - 1023, kExtendedIntegerBit | (fraction << 11));
    }
}

SoftExtended::SoftExtended(std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    bits_ = magnitude == 0 ? ExtendedBits{} : Normalised(negative, 63, magnitude);
}

SoftExtended SoftExtended::FromBits(ExtendedBits bits) {
    SoftExtended x;
    const bool integer_bit = (bits.significand & kExtendedIntegerBit) != 0;
    const int biased = bits.BiasedExponent();
    const bool canonical = biased == 0 ? !integer_bit : integer_bit;
    if (canonical) {
        x.bits_ = bits;
    } else {
        x.bits_ = Number(bits).Encoding();  // the same value, encoded canonically
    }
    return x;
}

double SoftExtended::ToDouble() const {
    const Number x(bits_);
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

std::int64_t SoftExtended::RoundToInt64() const {
    const Number x(bits_);
    return mpfr_get_sj(x.get(), MPFR_RNDN);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Apply(mpfr_add, a, b); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return Apply(mpfr_sub, a, b); }
SoftExtended operator*(SoftExtended a, SoftExtended b) { return Apply(mpfr_mul, a, b); }
SoftExtended operator/(SoftExtended a, SoftExtended b) { return Apply(mpfr_div, a, b); }

SoftExtended Sqrt(SoftExtended a) {
    const SoftEnvironment environment;
    const Number x(a.Bits());
    Number r;
    return Result(r, mpfr_sqrt(r.get(), x.get(), MPFR_RNDN));
}

bool operator==(SoftExtended a, SoftExtended b) {
    const Number x(a.Bits()), y(b.Bits());
    return mpfr_equal_p(x.get(), y.get()) != 0;
}
bool operator<(SoftExtended a, SoftExtended b) {
    const Number x(a.Bits()), y(b.Bits());
    return mpfr_less_p(x.get(), y.get()) != 0;
}
bool operator>=(SoftExtended a, SoftExtended b) {
    const Number x(a.Bits()), y(b.Bits());
    return mpfr_greaterequal_p(x.get(), y.get()) != 0;
}

}  // namespace vantor
