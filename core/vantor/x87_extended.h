// The x87 back end of Extended: the 80-bit long double of GCC, Clang and
// MinGW on x86, computed by the x87 unit under X87Environment. Defines
// VANTOR_HAVE_X87 to 1 where it exists, 0 elsewhere.
#pragma once

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && \
    !defined(_MSC_VER)
#define VANTOR_HAVE_X87 1
#else
#define VANTOR_HAVE_X87 0
#endif

#if VANTOR_HAVE_X87

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "vantor/extended_format.h"
#include "vantor/x87_environment.h"

namespace vantor {

static_assert(std::numeric_limits<long double>::digits == kExtendedSignificandBits,
              "long double must have the 64-bit significand of the x87 format");
static_assert(std::numeric_limits<long double>::max_exponent == kExtendedMaxExponent + 1);
static_assert(std::numeric_limits<long double>::min_exponent == kExtendedMinNormalExponent + 1);
static_assert(std::numeric_limits<long double>::has_denorm == std::denorm_present);
static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559);

// An extended value held in a long double. Every operation is one x87
// instruction, rounded as the control word says: callers of the core's
// functions get kX87ControlWord through X87Environment.
class X87Extended {
  public:
    // The environment and the pinning that CallInEnvironment applies.
    using Environment = X87Environment;
    template <class T>
    static void Pin(T& value) noexcept {
        PinInsideEnvironment(value);
    }

    X87Extended() = default;
    explicit X87Extended(double value) : value_(value) {}
    explicit X87Extended(int value) : value_(value) {}
    explicit X87Extended(std::int64_t value) : value_(static_cast<long double>(value)) {}

    static X87Extended FromBits(ExtendedBits bits) {
        X87Extended x;
        std::memcpy(&x.value_, &bits.significand, sizeof bits.significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&x.value_) + 8, &bits.sign_exponent,
                    sizeof bits.sign_exponent);
        return x;
    }
    ExtendedBits Bits() const {
        ExtendedBits bits;
        std::memcpy(&bits.significand, &value_, sizeof bits.significand);
        std::memcpy(&bits.sign_exponent, reinterpret_cast<const unsigned char*>(&value_) + 8,
                    sizeof bits.sign_exponent);
        return bits;
    }

    // Rounded to nearest, ties to even; beyond the double range it is infinite.
    double ToDouble() const { return static_cast<double>(value_); }
    // The nearest integer, ties to even, for |x| < 2^63: one fistp, which
    // rounds as the control word says (a cast would truncate, and so load
    // another control word twice).
    std::int64_t RoundToInt64() const {
        std::int64_t integer;
        asm("fistpll %0" : "=m"(integer) : "t"(value_) : "st");
        return integer;
    }
    // The value itself, for code that talks to the C library's long double.
    long double Native() const { return value_; }
    static X87Extended FromNative(long double value) {
        X87Extended x;
        x.value_ = value;
        return x;
    }

    friend X87Extended operator+(X87Extended a, X87Extended b) {
        return FromNative(a.value_ + b.value_);
    }
    friend X87Extended operator-(X87Extended a, X87Extended b) {
        return FromNative(a.value_ - b.value_);
    }
    friend X87Extended operator*(X87Extended a, X87Extended b) {
        return FromNative(a.value_ * b.value_);
    }
    friend X87Extended operator/(X87Extended a, X87Extended b) {
        return FromNative(a.value_ / b.value_);
    }
    friend X87Extended operator-(X87Extended a) { return FromNative(-a.value_); }
    friend X87Extended Sqrt(X87Extended a) { return FromNative(std::sqrt(a.value_)); }

    friend bool operator==(X87Extended a, X87Extended b) { return a.value_ == b.value_; }
    friend bool operator<(X87Extended a, X87Extended b) { return a.value_ < b.value_; }
    friend bool operator<=(X87Extended a, X87Extended b) { return a.value_ <= b.value_; }
    friend bool operator>(X87Extended a, X87Extended b) { return a.value_ > b.value_; }
    friend bool operator>=(X87Extended a, X87Extended b) { return a.value_ >= b.value_; }

  private:
    long double value_ = 0;
};

}  // namespace vantor

#endif  // VANTOR_HAVE_X87
