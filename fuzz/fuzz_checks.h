// What the x87 fuzz targets share: a check that stops the run with the
// failing input shown, readers for the numbers that the core writes, and a
// foreign x87 control word to call the core under. These targets check the
// x87 back end against the C library's long double, so they exist only
// where that is the x87 format; differential_fuzzer.cpp holds the soft back
// end to the x87 one.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_report.h"
#include "vantor/extended.h"
#include "vantor/format_fixed.h"
#include "vantor/parse_frequency.h"

// fuzz/CMakeLists.txt builds these targets only where the x87 back end
// exists; stop early and clearly if one is compiled anywhere else.
#if !(defined(__x86_64__) || defined(__i386__)) || defined(_MSC_VER) || LDBL_MANT_DIG != 64
#error "the fuzz targets need the x87 long double (GCC, Clang or MinGW on x86)"
#endif

namespace vantor::fuzz {

// The values these targets reason about: the x87 unit's own long double.
using Extended = long double;

inline Extended ParseX87(std::string_view text) {
    return ParseFrequency<X87Extended>(text).Native();
}

inline std::string FormatX87(Extended value, int decimals) {
    return FormatFixed(X87Extended::FromNative(value), decimals);
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsPlainAscii(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

// A number as the core writes it, with the parts a check needs.
struct WrittenNumber {
    bool well_formed = false;
    bool negative = false;
    bool exponent_form = false;
    bool all_zero = true;  // no digit other than 0
    int integer_digits = 0;
};

// Checks `text` against the two layouts of a written number:
//   fixed     -?(0|[1-9][0-9]*)(\.[0-9]{decimals})?   the point only for decimals > 0
//   exponent  -?[1-9](\.[0-9]*[1-9])?E[0-9]+           exponent of at least 18, with
//             leading zeros only to reach `decimals` digits
inline WrittenNumber ReadWrittenNumber(std::string_view text, int decimals) {
    WrittenNumber n;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    const std::size_t integer_start = i;
    while (i < text.size() && IsDigit(text[i])) {
        if (text[i] != '0') n.all_zero = false;
        ++i;
    }
    n.integer_digits = static_cast<int>(i - integer_start);
    if (n.integer_digits == 0) return n;
    const std::size_t e = text.find('E');
    if (e == std::string_view::npos) {
        // Fixed: no leading zero except a lone one.
        if (n.integer_digits > 1 && text[integer_start] == '0') return n;
        if (decimals > 0) {
            if (i == text.size() || text[i] != '.') return n;
            ++i;
            for (int d = 0; d < decimals; ++d, ++i) {
                if (i == text.size() || !IsDigit(text[i])) return n;
                if (text[i] != '0') n.all_zero = false;
            }
        }
        n.well_formed = i == text.size();
        return n;
    }
    // Exponent form: one leading digit, not zero.
    n.exponent_form = true;
    if (n.integer_digits != 1 || text[integer_start] == '0') return n;
    if (i < e) {
        if (text[i] != '.' || e - i < 2 || text[e - 1] == '0') return n;
        for (++i; i < e; ++i) {
            if (!IsDigit(text[i])) return n;
        }
    }
    const std::string_view exponent = text.substr(e + 1);
    if (exponent.empty() || exponent.size() > 5) return n;
    int value = 0;
    for (const char c : exponent) {
        if (!IsDigit(c)) return n;
        value = value * 10 + (c - '0');
    }
    const int unpadded = static_cast<int>(std::to_string(value).size());
    const int wanted = unpadded > decimals ? unpadded : decimals;
    n.well_formed = value >= 18 && static_cast<int>(exponent.size()) == wanted;
    return n;
}

// A written number read with the C library, as an independent reader.
// Exponent form "1.5E018" is valid strtold syntax as it stands.
inline Extended ReadWithCLibrary(std::string_view text) {
    const std::string copy(text);
    return std::strtold(copy.c_str(), nullptr);
}

// An x87 control word that no calculation may depend on: 53-bit precision,
// rounding toward zero, and the invalid, zero-divide and overflow exceptions
// unmasked, which would trap at once if the core left them raised or
// computed outside its own settings.
inline constexpr std::uint16_t kTowardZeroWord = 0x0E72;

// Calls `f` with the x87 unit in `word`, then restores the caller's word.
template <typename F>
auto CallUnderControlWord(std::uint16_t word, F f) {
    const std::uint16_t saved = X87Environment::ReadControlWord();
    // A flag still raised from earlier work would trap under the new word.
    asm volatile("fnclex" : : : "memory");
    X87Environment::WriteControlWord(word);
    struct Restore {
        std::uint16_t word;
        ~Restore() { X87Environment::WriteControlWord(word); }
    } restore{saved};
    return f();
}

}  // namespace vantor::fuzz
