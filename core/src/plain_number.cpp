#include "vantor/plain_number.h"

#include <charconv>
#include <system_error>

namespace vantor {
namespace {

// Large enough for any double in either notation with 17 digits, or in fixed
// notation with a few decimals up to 1e308.
constexpr int kBufferSize = 400;

std::string Written(double value, std::chars_format format, int precision) {
    char buffer[kBufferSize];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + kBufferSize, value, format, precision);
    if (result.ec != std::errc()) return "nan";
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatPlain(double value, int significant_digits) {
    return Written(value, std::chars_format::general, significant_digits);
}

std::string FormatDecimals(double value, int decimals) {
    return Written(value, std::chars_format::fixed, decimals);
}

}  // namespace vantor
