#include "vantor/plain_number.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(FormatPlain, WritesTheShortestTextOfTheGivenDigits) {
    struct Row {
        double value;
        int digits;
        const char* expected;
    };
    const Row rows[] = {
        {1.85, 9, "1.85"},
        {0.001, 9, "0.001"},
        {1e-05, 9, "1e-05"},
        {58000000, 9, "58000000"},
        {14.816359496155865, 9, "14.8163595"},
        {14.816359496155865, 4, "14.82"},
        {-0.5, 9, "-0.5"},
        {0.35500000000000004, 9, "0.355"},
    };
    for (const Row& row : rows) EXPECT_EQ(FormatPlain(row.value, row.digits), row.expected);
}

TEST(FormatShortest, ReadsBackToTheSameDouble) {
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(0.36592622695117127), "0.3659262269511713");
    EXPECT_EQ(FormatShortest(1e-310), "1e-310");  // subnormal
    EXPECT_EQ(FormatShortest(-7), "-7");
}

TEST(FormatDecimals, WritesFixedDecimals) {
    EXPECT_EQ(FormatDecimals(7.1, 3), "7.100");
    EXPECT_EQ(FormatDecimals(1071.06, 1), "1071.1");
    EXPECT_EQ(FormatDecimals(0.125, 2), "0.12");  // ties to even on the exact binary value
    EXPECT_EQ(FormatDecimals(2.5, 0), "2");
}

}  // namespace
}  // namespace vantor
