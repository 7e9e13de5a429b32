#include "vantor/format_fixed.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantor {
namespace {

struct FormatCase {
    Extended value;
    int decimals;
    const char* expected;
};

void ExpectFormats(const FormatCase& c) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected)
        << std::hexfloat << "value " << c.value << ", " << c.decimals << " decimals";
}

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheEighteenDigitString) {
    const FormatCase cases[] = {
        {0.125L, 2, "0.13"},                      // exact half goes up
        {2.675, 2, "2.67"},                       // double below 2.675: string 267499999999999982
        {0.1245, 3, "0.125"},                     // string 124500000000000000 rounds up
        {Extended{0.0075} + 0.125L, 3, "0.133"},  // A + B for F = 400, just below 0.1325
        {Extended{2.0505} * 5, 3, "10.253"},      // two roundings of the 18-digit step
        {-0.001, 2, "0.00"},                      // rounds to zero: no minus sign
        {-0.005, 2, "-0.01"},
        {-0.004999L, 2, "0.00"},
        {7.1, 3, "7.100"},
        {35.5L, 3, "35.500"},
        {0.5L, 0, "1"},                           // p = 1, the digit 5 carries
        {0.49L, 0, "0"},
        {123.456L, 1, "123.5"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, CarriesThroughAllDigits) {
    const FormatCase cases[] = {
        {-0.996L, 2, "-1.00"},
        {0.996L, 2, "1.00"},
        {9.9999L, 3, "10.000"},
        {99.995L, 2, "100.00"},
        {0.0005L, 3, "0.001"},  // p = 0: carry past the first digit
        {0.00049L, 3, "0.000"},
        {999999.9999L, 3, "1000000.000"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, WritesZeroWithoutSign) {
    const FormatCase cases[] = {
        {0.0L, 2, "0.00"},
        {-0.0L, 2, "0.00"},
        {0.0L, 3, "0.000"},
        {0.0L, 0, "0"},
        {std::numeric_limits<Extended>::denorm_min(), 3, "0.000"},
        {-std::numeric_limits<double>::denorm_min(), 2, "0.00"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, NeverShowsMoreThanEighteenSignificantDigits) {
    const FormatCase cases[] = {
        {1e17L, 3, "100000000000000000.000"},
        {999e15L, 3, "999000000000000000.000"},
        {123456789.123456789123L, 3, "123456789.123"},
        {123456789012345678.9L, 2, "123456789012345679.00"},
        {2.0L / 3, 3, "0.667"},
        {1e-5L, 3, "0.000"},
        {8.33333333333333376e307, 2, "8.33333333333333376E307"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, UsesExponentNotationFromTenToTheEighteen) {
    const FormatCase cases[] = {
        {1e18L, 3, "1E018"},
        {1e18L, 2, "1E18"},
        {5e18L, 3, "5E018"},
        {4.995e18L, 3, "4.995E018"},
        {-1e18L, 2, "-1E18"},
        {1e308, 3, "1.00000000000000001E308"},
        {1.7976931348623157e308, 2, "1.79769313486231571E308"},
        {999999999999999999.6L, 3, "1E018"},  // the carry reaches 10^18
        {1e100L, 0, "1E100"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

}  // namespace
}  // namespace vantor
