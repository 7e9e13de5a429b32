// Fuzz target: the soft back end against the x87 back end. Both must give
// the same bits for every operation on any two extended operands, the same
// overflow, and the same result texts for any text.
//
// An input is one byte for the operation, then its operands:
//   0       the rest is a text: ParseFrequency and CalculateResultTexts
//   1 - 5   + - * / sqrt on the two 10-byte operands that follow
//   6       the comparisons of the two operands
//   7       RoundToDouble of the first operand (EOverflow included)
//   8       FormatFixed of the first operand, decimals from the next byte
//   9       ScalePow10 of the first operand by a 16-bit signed exponent
// An operand is 10 bytes, little-endian: the 64-bit significand, then the
// sign and the biased exponent. Every encoding is allowed, also the ones
// the x87 unit calls invalid (they give NaN on both sides); missing bytes
// read as zero.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "vantor/extended.h"
#include "vantor/format_fixed.h"
#include "vantor/overflow.h"
#include "vantor/parse_frequency.h"
#include "vantor/result_texts.h"
#include "vantor/scale_pow10.h"

namespace vantor::fuzz {
namespace {

std::string Show(ExtendedBits bits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04X:%016llX", bits.sign_exponent,
                  static_cast<unsigned long long>(bits.significand));
    return buffer;
}

// The same bits, or NaN on both sides (whose payload MPFR does not keep).
// A pseudo-subnormal passed through unchanged by x87 compares in its
// canonical encoding, which is what the soft back end holds.
bool Same(X87Extended x87, SoftExtended soft) {
    if (IsNan(x87) || IsNan(soft)) return IsNan(x87) && IsNan(soft);
    return SoftExtended::FromBits(x87.Bits()).Bits() == soft.Bits();
}

void RequireSame(X87Extended x87, SoftExtended soft, const char* what, const std::string& input) {
    Require(Same(x87, soft), what,
            input + " -> x87 " + Show(x87.Bits()) + ", soft " + Show(soft.Bits()));
}

// Runs f for a back end in its environment and reports an overflow as nothing.
template <class E, class F>
auto Guarded(F f) -> std::optional<decltype(f())> {
    try {
        return CallInEnvironment<E>(f);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

void CheckText(std::string_view text) {
    const std::string input = "text " + Escaped(text);
    RequireSame(ParseFrequency<X87Extended>(text), ParseFrequency<SoftExtended>(text),
                "ParseFrequency agrees", input);
    const auto x87 = Guarded<X87Extended>([&] { return CalculateResultTexts<X87Extended>(text); });
    const auto soft =
        Guarded<SoftExtended>([&] { return CalculateResultTexts<SoftExtended>(text); });
    Require(x87.has_value() == soft.has_value(), "both overflow or neither", input);
    Require(x87 == soft, "CalculateResultTexts agrees", input);
}

ExtendedBits Operand(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    unsigned char bytes[10] = {};
    if (offset < size) std::memcpy(bytes, data + offset, size - offset < 10 ? size - offset : 10);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.sign_exponent, bytes + 8, 2);
    return bits;
}

bool IsFinite(ExtendedBits bits) {
    // Finite and valid: the x87 unit reads an unnormal as an invalid operand.
    const int biased = bits.BiasedExponent();
    return biased != kExtendedExponentMask &&
           (biased == 0 || (bits.significand & kExtendedIntegerBit) != 0);
}

void CheckOperation(int operation, ExtendedBits a_bits, ExtendedBits b_bits, int extra) {
    const X87Extended a87 = X87Extended::FromBits(a_bits), b87 = X87Extended::FromBits(b_bits);
    const SoftExtended as = SoftExtended::FromBits(a_bits), bs = SoftExtended::FromBits(b_bits);
    const std::string input = "operation " + std::to_string(operation) + " on " + Show(a_bits) +
                              ", " + Show(b_bits) + ", " + std::to_string(extra);
    const auto on_x87 = [&](auto f) { return CallInEnvironment<X87Extended>(f); };
    switch (operation) {
        case 1:
            RequireSame(on_x87([&] { return a87 + b87; }), as + bs, "sums agree", input);
            break;
        case 2:
            RequireSame(on_x87([&] { return a87 - b87; }), as - bs, "differences agree", input);
            break;
        case 3:
            RequireSame(on_x87([&] { return a87 * b87; }), as * bs, "products agree", input);
            break;
        case 4:
            RequireSame(on_x87([&] { return a87 / b87; }), as / bs, "quotients agree", input);
            break;
        case 5:
            RequireSame(on_x87([&] { return Sqrt(a87); }), Sqrt(as), "roots agree", input);
            break;
        case 6: {
            const int x87 = on_x87([&] {
                return (a87 == b87) | (a87 < b87) << 1 | (a87 <= b87) << 2 | (a87 > b87) << 3 |
                       (a87 >= b87) << 4;
            });
            const int soft =
                (as == bs) | (as < bs) << 1 | (as <= bs) << 2 | (as > bs) << 3 | (as >= bs) << 4;
            Require(x87 == soft, "comparisons agree", input);
            break;
        }
        case 7: {
            const auto x87 = Guarded<X87Extended>([&] { return RoundToDouble(a87); });
            const auto soft = Guarded<SoftExtended>([&] { return RoundToDouble(as); });
            Require(x87.has_value() == soft.has_value(), "both overflow or neither", input);
            if (x87) {
                Require(std::memcmp(&*x87, &*soft, sizeof(double)) == 0 ||
                            (*x87 != *x87 && *soft != *soft),
                        "doubles agree", input);
            }
            break;
        }
        case 8:
            if (!IsFinite(a_bits)) break;  // FormatFixed takes finite values
            Require(FormatFixed(a87, extra & 3) == FormatFixed(as, extra & 3), "texts agree",
                    input);
            break;
        case 9: {
            const auto x87 = ScalePow10(a87, extra);
            const auto soft = ScalePow10(as, extra);
            Require(x87.has_value() == soft.has_value(), "both overflow or neither", input);
            if (x87) RequireSame(*x87, *soft, "scalings agree", input);
            break;
        }
        default:
            break;
    }
}

}  // namespace
}  // namespace vantor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int operation = data[0] % 10;
    if (operation == 0) {
        vantor::fuzz::CheckText({reinterpret_cast<const char*>(data + 1), size - 1});
        return 0;
    }
    const vantor::ExtendedBits a = vantor::fuzz::Operand(data, size, 1);
    const vantor::ExtendedBits b = vantor::fuzz::Operand(data, size, 11);
    // The byte after the first operand: decimals, or with the next a scaling exponent.
    std::int16_t extra = 0;
    if (size >= 13) std::memcpy(&extra, data + 11, sizeof extra);
    vantor::fuzz::CheckOperation(operation, a, b, extra);
    return 0;
}
