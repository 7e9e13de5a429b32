#include "vantor/scale_pow10.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantor {
namespace {

TEST(ScalePow10, ExactPowersAndIdentity) {
    EXPECT_EQ(ScalePow10(7.25L, 0), 7.25L);
    EXPECT_EQ(ScalePow10(1, 5), 100000.0L);
    EXPECT_EQ(ScalePow10(7100, -3), 7.1L);  // one division by an exact 10^3
    EXPECT_EQ(ScalePow10(3, 27), 3e27L);
    EXPECT_EQ(ScalePow10(-2, 1), -20.0L);
    EXPECT_EQ(ScalePow10(0, 4000), 0.0L);
}

TEST(ScalePow10, TakesTheStepsInOrder) {
    // 10^-545 = 10^-(545 mod 32) then 10^-32 then 10^-512: the same three
    // roundings in the same order give the same extended value.
    const Extended expected = ((1.0L / 1e1L) / 1e32L) / 1e512L;
    EXPECT_EQ(ScalePow10(1, -545), expected);
    const Extended up = ((3.0L * 1e9L) * 1e96L) * 1e1024L;
    EXPECT_EQ(ScalePow10(3, 1129), up);
}

TEST(ScalePow10, FarBelowTheRangeIsZero) {
    EXPECT_EQ(ScalePow10(1e4000L, -5120), 0.0L);
    EXPECT_EQ(ScalePow10(1, -5000), 0.0L);  // underflow is silent
}

TEST(ScalePow10, ReportsOverflowOfAnyStep) {
    EXPECT_FALSE(ScalePow10(1, 4933).has_value());
    EXPECT_FALSE(ScalePow10(1e4900L, 100).has_value());
    EXPECT_FALSE(ScalePow10(std::numeric_limits<Extended>::infinity(), -1).has_value());
    EXPECT_TRUE(ScalePow10(1, 4932).has_value());
}

}  // namespace
}  // namespace vantor
