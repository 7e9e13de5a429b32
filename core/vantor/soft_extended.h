// The soft back end of Extended: the x87 extended format computed in
// software with GNU MPFR, on every processor. Each operation gives exactly
// what the x87 unit gives under kX87ControlWord: the exact result rounded
// once to a 64-bit significand, to nearest with ties to even, with gradual
// underflow through the subnormals and overflow to infinity.
#pragma once

#include <cstdint>

#include "vantor/extended_format.h"

namespace vantor {

// Keeps MPFR's exponent range at the extended format's for its lifetime
// and gives the previous range back afterwards. Operations outside it are
// just as exact; inside, they save setting and restoring the range each.
class SoftEnvironment {
  public:
    SoftEnvironment() noexcept;
    ~SoftEnvironment();
    SoftEnvironment(const SoftEnvironment&) = delete;
    SoftEnvironment& operator=(const SoftEnvironment&) = delete;

  private:
    long saved_emin_;
    long saved_emax_;
};

// An extended value held as its encoding (canonical: the integer bit set
// exactly for normal values, infinity and NaN). Trivially copyable; MPFR
// reads and writes the significand in place, without allocating.
class SoftExtended {
  public:
    using Environment = SoftEnvironment;
    // Nothing can move software arithmetic out of its environment.
    template <class T>
    static void Pin(T&) noexcept {}

    SoftExtended() = default;
    explicit SoftExtended(double value);  // exact
    explicit SoftExtended(int value) : SoftExtended(static_cast<std::int64_t>(value)) {}
    explicit SoftExtended(std::int64_t value);  // exact

    // A non-canonical encoding (an unnormal, a pseudo-infinity) is NaN, as
    // the x87 unit treats it as an invalid operand.
    static SoftExtended FromBits(ExtendedBits bits);
    ExtendedBits Bits() const { return bits_; }

    // Rounded to nearest, ties to even, with the double's subnormals;
    // beyond the double range it is infinite.
    double ToDouble() const;
    // The nearest integer, ties to even, for |x| < 2^63.
    std::int64_t RoundToInt64() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a) {
        a.bits_.sign_exponent ^= kExtendedSignMask;
        return a;
    }
    friend SoftExtended Sqrt(SoftExtended a);

    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator<=(SoftExtended a, SoftExtended b) { return b >= a; }
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator>=(SoftExtended a, SoftExtended b);

  private:
    ExtendedBits bits_;
};

}  // namespace vantor
