#include "vantor/parse_frequency.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "extended_values.h"
#include "typeable_texts.h"

namespace vantor {
namespace {

struct ParseCase {
    std::string_view text;
    Extended expected;
};

TEST(ParseFrequency, ReadsTheNumberSyntax) {
    const ParseCase cases[] = {
        {"7.100", Ext(7.1L)},
        {"7", Ext(7)},
        {"7.", Ext(7)},
        {"007", Ext(7)},
        {" 7 ", Ext(7)},
        {"+7", Ext(7)},
        {"7e0", Ext(7)},
        {".5", Ext(0.5L)},
        {"5e", Ext(5)},
        {"5e+", Ext(5)},
        {"5e-", Ext(5)},
        {"-7", Ext(-7)},
        {"1E3", Ext(1000)},
        {"2.5e-1", Ext(0.25L)},
        {"  -1.25E+2  ", Ext(-125)},
        {"999999", Ext(999999)},
        {".00001", Ext(1e-5L)},
        {"1e308", Ext(1e308L)},
        {"1e400", Ext(1e16L) * Ext(1e384L)},  // two steps, two roundings

        {"1e4932", Ext(1e4932L)},
        {"1e-400", Ext(1e-400L)},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(ParseFrequency(c.text), c.expected) << c.text;
}

TEST(ParseFrequency, UnreadableTextsReadAsZero) {
    const std::string_view texts[] = {
        "",      " ",       "+",      "-",      "e5",      "1.2.3",
        "1 000", "7,1",     "1e4999", "1e5000", "1e0500x", "- 7",
        "7 x",   "\t7",     "0x10",   "inf",    "nan",     "１",
        "7e+-1", "1e-5000", "--7",    "+-7",    "7e5 5",   std::string_view("7\0", 2),
    };
    for (std::string_view text : texts) {
        const Extended value = ParseFrequency(text);
        EXPECT_EQ(value, Extended{0}) << '"' << text << '"';
        EXPECT_FALSE(SignBit(value)) << '"' << text << '"';
    }
}

TEST(ParseFrequency, PointAloneIsZeroKeepingTheSign) {
    EXPECT_EQ(ParseFrequency("."), Extended{0});
    EXPECT_FALSE(SignBit(ParseFrequency("+.")));
    EXPECT_TRUE(SignBit(ParseFrequency("-.")));
    EXPECT_EQ(ParseFrequency(".e5"), Extended{0});
    EXPECT_TRUE(SignBit(ParseFrequency("-0.000")));
}

TEST(ParseFrequency, ExponentStopsAtFiveHundred) {
    EXPECT_EQ(ParseFrequency("1e0500"), Ext(1e500L));  // leading zeros count as digits
    EXPECT_EQ(ParseFrequency("1e499"), Ext(1e499L));
    EXPECT_EQ(ParseFrequency("1e00000000007"), Ext(1e7L));
    EXPECT_EQ(ParseFrequency("1e5000"), Extended{0});  // a digit after 500 remains unread
    EXPECT_EQ(ParseFrequency("1e4999"), Extended{0});  // beyond the extended range
}

TEST(ParseFrequency, LongDigitRunsStayFinite) {
    const std::string many_decimals = "0." + std::string(6000, '0') + "1";
    EXPECT_EQ(ParseFrequency(many_decimals), Extended{0});
    const std::string twenty_digits = "12345678901234567890";
    EXPECT_EQ(ParseFrequency(twenty_digits), Ext(12345678901234567890.0L));
}

// Every text that can be typed into the six-character field: digits with at
// most one point. Each must read, rounded to double, as the double nearest to
// its decimal value, which std::from_chars gives exactly.
TEST(ParseFrequency, EveryTypeableTextReadsAsTheNearestDouble) {
    long checked = 0;
    testing::ForEachTypeableText([&](const std::string& text) {
        double expected = 0;  // also for ".", which from_chars rejects
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double got = ParseFrequency(text).ToDouble();
        if (got != expected) {
            ADD_FAILURE() << text << " reads as " << got << ", expected " << expected;
            return false;
        }
        ++checked;
        return true;
    });
    EXPECT_EQ(checked, 1'765'431);  // 10^L + L 10^(L-1) texts of each length L
}

}  // namespace
}  // namespace vantor
