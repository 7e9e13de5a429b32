#include "vantor/plain_number.h"

#include <charconv>
#include <system_error>

namespace vantor {
namespace {

// Large enough for any double in either notation with 17 digits, or in fixed
// notation with a few decimals up to 1e308.
constexpr int kBufferSize = 400;

// `write` is one of to_chars' forms, called with the buffer's bounds.
template <typename Write>
std::string Written(Write write) {
    char buffer[kBufferSize];
    const std::to_chars_result result = write(buffer, buffer + kBufferSize);
    if (result.ec != std::errc()) return "nan";
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatPlain(double value, int significant_digits) {
    return Written([&](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::general, significant_digits);
    });
}

std::string FormatShortest(double value) {
    return Written([&](char* first, char* last) { return std::to_chars(first, last, value); });
}

std::string FormatDecimals(double value, int decimals) {
    return Written([&](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    });
}

}  // namespace vantor
