// Fuzz target: FormatFixed on every finite extended value, with 0 to 3
// decimals.
//
// Input layout: byte 0 holds the decimals (bits 0-1) and the kind of value
// (bit 2 set: a double from the next 8 bytes; clear: an extended value from
// the next 10 bytes, significand then sign and exponent, little-endian).
// Infinities, NaNs and the encodings that arithmetic never produces
// (pseudo-denormals, unnormals) are skipped.
//
// Every text must:
// - be the same on every call, also under a foreign x87 control word;
// - have the syntax of a written number, with at most 18 significant digits;
// - carry a minus sign exactly when the value is negative and the text is
//   not all zeros, and be the text of -value with the sign changed;
// - read back, in fixed notation, within half a unit of the last decimal of
//   the value (plus a slack for the 18-digit limit), and in exponent
//   notation within the 18-digit precision, with the core's own reader and
//   with the C library's, which must agree with each other.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_checks.h"
#include "vantor/format_fixed.h"
#include "vantor/parse_frequency.h"

namespace vantor::fuzz {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr unsigned kExponentMask = 0x7FFF;

// The extended value of the input, or false for the encodings skipped.
bool DecodeExtended(const std::uint8_t* bytes, Extended& value) {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&sign_exponent, bytes + 8, sizeof sign_exponent);
    const unsigned exponent = sign_exponent & kExponentMask;
    const bool integer_bit = (significand & kIntegerBit) != 0;
    if (exponent == kExponentMask) return false;  // infinity or NaN
    if (integer_bit != (exponent != 0)) return false;
    unsigned char storage[sizeof(Extended)] = {};
    std::memcpy(storage, bytes, 10);
    std::memcpy(&value, storage, sizeof value);
    return true;
}

std::string Describe(Extended value, int decimals, const std::string& text) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%La (%.21Lg), %d decimals -> ", value, value, decimals);
    return buffer + Escaped(text);
}

void CheckFormat(Extended value, int decimals) {
    const std::string text = FormatX87(value, decimals);
    const std::string where = Describe(value, decimals, text);

    Require(FormatX87(value, decimals) == text, "the same value gives the same text", where);
    Require(
        CallUnderControlWord(kTowardZeroWord, [&] { return FormatX87(value, decimals); }) == text,
        "the text does not depend on the caller's x87 settings", where);

    const WrittenNumber written = ReadWrittenNumber(text, decimals);
    Require(written.well_formed, "the text is -?digits(.decimals) or the exponent form", where);

    // Never more than 18 significant digits: later digits are zeros.
    int significant = 0;
    for (const char c : text) {
        if (c == 'E') break;
        if (!IsDigit(c) || (significant == 0 && c == '0')) continue;
        ++significant;
        Require(significant <= 18 || c == '0', "at most 18 significant digits", where);
    }

    // The sign.
    if (written.all_zero && !written.exponent_form) {
        Require(!written.negative, "zero has no minus sign (no -0.00)", where);
    } else {
        Require(written.negative == (value < 0), "a minus sign exactly on negative values", where);
    }
    const std::string mirrored = FormatX87(-value, decimals);
    const std::string unsigned_text = written.negative ? text.substr(1) : text;
    const std::string unsigned_mirror = mirrored.starts_with('-') ? mirrored.substr(1) : mirrored;
    Require(unsigned_text == unsigned_mirror, "-value writes the same digits",
            where + " / " + Escaped(mirrored));

    // Reading back.
    const Extended magnitude = std::fabs(value);
    const Extended own = ParseX87(text);
    const Extended library = ReadWithCLibrary(text);
    Require(std::fabs(own - library) <= 1e-18L * std::fabs(library),
            "the core reads the text as the C library does", where);
    // One unit of the 18th digit is at most 1e-17 of the value; the scaling
    // and the two roundings of the digit step stay below that.
    const Extended precision = 2e-17L * magnitude;
    if (written.exponent_form) {
        Require(magnitude >= 1e18L * (1 - 1e-17L), "exponent notation only from 10^18 on", where);
        Require(std::fabs(own - value) <= precision, "the exponent form keeps 18 digits", where);
    } else {
        Require(magnitude < 1e18L, "fixed notation below 10^18", where);
        const Extended half_unit = 0.5L * std::pow(10.0L, -decimals);
        Require(std::fabs(own - value) <= half_unit + precision,
                "the text is within half a unit of the last decimal", where);
        Require(std::fabs(library - value) <= half_unit + precision,
                "the text is within half a unit of the last decimal (C library)", where);
    }
}

}  // namespace
}  // namespace vantor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int decimals = data[0] & 3;
    const bool from_double = (data[0] & 4) != 0;
    long double value;
    if (from_double) {
        if (size < 1 + sizeof(double)) return 0;
        double d;
        std::memcpy(&d, data + 1, sizeof d);
        if (!std::isfinite(d)) return 0;
        value = d;
    } else {
        if (size < 11 || !vantor::fuzz::DecodeExtended(data + 1, value)) return 0;
    }
    vantor::fuzz::CheckFormat(value, decimals);
    return 0;
}
