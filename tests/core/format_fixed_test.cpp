#include "vantor/format_fixed.h"

#include <gtest/gtest.h>

#include <limits>

#include "extended_values.h"

namespace vantor {
namespace {

struct FormatCase {
    Extended value;
    int decimals;
    const char* expected;
};

void ExpectFormats(const FormatCase& c) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected)
        << "value " << c.value << ", " << c.decimals << " decimals";
}

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheEighteenDigitString) {
    const FormatCase cases[] = {
        {Ext(0.125L), 2, "0.13"},   // exact half goes up
        {Ext(2.675), 2, "2.67"},    // double below 2.675: string 267499999999999982
        {Ext(0.1245), 3, "0.125"},  // string 124500000000000000 rounds up
        {Extended{0.0075} + Ext(0.125L), 3, "0.133"},   // A + B for F = 400, just below 0.1325
        {Extended{2.0505} * Extended{5}, 3, "10.253"},  // two roundings of the 18-digit step
        {Ext(-0.001), 2, "0.00"},                       // rounds to zero: no minus sign
        {Ext(-0.005), 2, "-0.01"},
        {Ext(-0.004999L), 2, "0.00"},
        {Ext(7.1), 3, "7.100"},
        {Ext(35.5L), 3, "35.500"},
        {Ext(0.5L), 0, "1"},  // p = 1, the digit 5 carries
        {Ext(0.49L), 0, "0"},
        {Ext(123.456L), 1, "123.5"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, CarriesThroughAllDigits) {
    const FormatCase cases[] = {
        {Ext(-0.996L), 2, "-1.00"},  {Ext(0.996L), 2, "1.00"},
        {Ext(9.9999L), 3, "10.000"}, {Ext(99.995L), 2, "100.00"},
        {Ext(0.0005L), 3, "0.001"},  // p = 0: carry past the first digit
        {Ext(0.00049L), 3, "0.000"}, {Ext(999999.9999L), 3, "1000000.000"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, WritesZeroWithoutSign) {
    const FormatCase cases[] = {
        {Ext(0.0L), 2, "0.00"},    {Ext(-0.0L), 2, "0.00"},
        {Ext(0.0L), 3, "0.000"},   {Ext(0.0L), 0, "0"},
        {DenormMin(), 3, "0.000"}, {Ext(-std::numeric_limits<double>::denorm_min()), 2, "0.00"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, NeverShowsMoreThanEighteenSignificantDigits) {
    const FormatCase cases[] = {
        {Ext(1e17L), 3, "100000000000000000.000"},
        {Ext(999e15L), 3, "999000000000000000.000"},
        {Ext(123456789.123456789123L), 3, "123456789.123"},
        {Ext(123456789012345678.9L), 2, "123456789012345679.00"},
        {Ext(2.0L) / Extended{3}, 3, "0.667"},
        {Ext(1e-5L), 3, "0.000"},
        {Ext(8.33333333333333376e307), 2, "8.33333333333333376E307"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatFixed, UsesExponentNotationFromTenToTheEighteen) {
    const FormatCase cases[] = {
        {Ext(1e18L), 3, "1E018"},
        {Ext(1e18L), 2, "1E18"},
        {Ext(5e18L), 3, "5E018"},
        {Ext(4.995e18L), 3, "4.995E018"},
        {Ext(-1e18L), 2, "-1E18"},
        {Ext(1e308), 3, "1.00000000000000001E308"},
        {Ext(1.7976931348623157e308), 2, "1.79769313486231571E308"},
        {Ext(999999999999999999.6L), 3, "1E018"},  // the carry reaches 10^18
        // 19 digits: the second rounding, exactly half way, ties to even
        {Ext(1000000000000000005.0L), 3, "1E018"},
        {Ext(1000000000000000015.0L), 3, "1.00000000000000002E018"},
        {Ext(1000000000000000016.0L), 3, "1.00000000000000002E018"},
        {Ext(1000000000000000014.0L), 3, "1.00000000000000001E018"},
        {Ext(1e100L), 0, "1E100"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

}  // namespace
}  // namespace vantor
