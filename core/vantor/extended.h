// The x87 80-bit extended format, in which the calculation core evaluates
// its formulas and conversions. Every fact about the format lives here.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#if !(defined(__x86_64__) || defined(__i386__)) || !(defined(__GNUC__) || defined(__clang__))
#error "The calculation core needs the x87 80-bit long double of GCC or Clang on x86."
#endif

namespace vantor {

// A value in extended precision: 64-bit significand with an explicit
// integer bit, 15-bit exponent with bias 0x3FFF.
using Extended = long double;

inline constexpr int kExtendedSignificandBits = 64;
inline constexpr int kExtendedExponentBits = 15;
inline constexpr int kExtendedExponentBias = 0x3FFF;

static_assert(std::numeric_limits<Extended>::radix == 2);
static_assert(std::numeric_limits<Extended>::digits == kExtendedSignificandBits,
              "long double must have the 64-bit significand of the x87 format");
static_assert(std::numeric_limits<Extended>::max_exponent == 1 << (kExtendedExponentBits - 1),
              "long double must have the 15-bit exponent of the x87 format");
static_assert(std::numeric_limits<Extended>::min_exponent == 2 - kExtendedExponentBias);
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present);
static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559);

// The encoding: the significand is bytes 0-7, with its integer bit explicit
// (bit 63), the sign and the biased exponent are bytes 8-9.
inline std::uint64_t SignificandBits(Extended x) {
    std::uint64_t significand;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}

// The exponent b of a finite non-zero x in base 2: 2^b <= |x| < 2^(b+1).
inline int BinaryExponent(Extended x) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof bytes);
    std::uint16_t sign_and_exponent;
    std::memcpy(&sign_and_exponent, bytes + 8, sizeof sign_and_exponent);
    const std::uint64_t significand = SignificandBits(x);
    const int biased = sign_and_exponent & 0x7FFF;
    // Subnormal: the value is significand * 2^(1 - bias - 63).
    if (biased == 0) return 1 - kExtendedExponentBias - std::countl_zero(significand);
    return biased - kExtendedExponentBias;
}

// x87 control word: all six exceptions masked (bits 0-5), precision control
// 64-bit significand (bits 8-9 = 11), rounding to nearest, ties to even
// (bits 10-11 = 00). This is the state every calculation runs in.
inline constexpr std::uint16_t kX87ControlWord = 0x037F;
inline constexpr std::uint16_t kX87ExceptionMask = 0x003F;

// Compilers do not see the control word as an input of x87 arithmetic, so
// they may move a calculation on a value held in a register across the loads
// of the control word (clang does). Passing the inputs through this empty
// asm after the word is set, and the results before it is restored, pins
// the arithmetic between the two.
template <class T>
inline void PinInsideEnvironment(T& value) noexcept {
    asm volatile("" : "+m"(value));
}

// Puts the x87 unit into kX87ControlWord for the lifetime of the object and
// gives the caller's control word back afterwards, so that a caller that
// lowered the precision, changed the rounding or unmasked exceptions still
// gets exact results from the core and finds its own settings untouched.
class X87Environment {
public:
    // Loading the control word is the costly part, so nested calculations
    // (already in the right state) only read it.
    X87Environment() noexcept : saved_control_word_(ReadControlWord()) {
        if (saved_control_word_ != kX87ControlWord) WriteControlWord(kX87ControlWord);
    }
    ~X87Environment() {
        if (saved_control_word_ == kX87ControlWord) return;
        // Exception flags raised here (overflow, inexact ...) would trap at the
        // caller's next x87 instruction if the caller unmasks them: clear them.
        const std::uint16_t unmasked = ~saved_control_word_ & kX87ExceptionMask;
        if ((ReadStatusWord() & unmasked) != 0) ClearExceptionFlags();
        WriteControlWord(saved_control_word_);
    }
    X87Environment(const X87Environment&) = delete;
    X87Environment& operator=(const X87Environment&) = delete;

    static std::uint16_t ReadControlWord() noexcept {
        std::uint16_t word;
        asm volatile("fnstcw %0" : "=m"(word) : : "memory");
        return word;
    }
    static void WriteControlWord(std::uint16_t word) noexcept {
        asm volatile("fldcw %0" : : "m"(word) : "memory");
    }

private:
    static std::uint16_t ReadStatusWord() noexcept {
        std::uint16_t word;
        asm volatile("fnstsw %0" : "=am"(word) : : "memory");
        return word;
    }
    static void ClearExceptionFlags() noexcept { asm volatile("fnclex" : : : "memory"); }

    std::uint16_t saved_control_word_;
};

}  // namespace vantor
