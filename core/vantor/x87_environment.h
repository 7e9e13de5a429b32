// The x87 unit's control word, in which every x87 calculation of the core
// runs. Only where the x87 back end exists (see x87_extended.h).
#pragma once

#include <cstdint>

namespace vantor {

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
