#include "vantor/scale_pow10.h"

#include <gtest/gtest.h>

#include <limits>

#include "extended_values.h"

namespace vantor {
namespace {

TEST(ScalePow10, ExactPowersAndIdentity) {
    EXPECT_EQ(ScalePow10(Ext(7.25L), 0), Ext(7.25L));
    EXPECT_EQ(ScalePow10(Extended{1}, 5), Ext(100000.0L));
    EXPECT_EQ(ScalePow10(Extended{7100}, -3), Ext(7.1L));  // one division by an exact 10^3
    EXPECT_EQ(ScalePow10(Extended{3}, 27), Ext(3e27L));
    EXPECT_EQ(ScalePow10(Extended{-2}, 1), Ext(-20.0L));
    EXPECT_EQ(ScalePow10(Extended{0}, 4000), Ext(0.0L));
}

TEST(ScalePow10, TakesTheStepsInOrder) {
    // 10^-545 = 10^-(545 mod 32) then 10^-32 then 10^-512: the same three
    // roundings in the same order give the same extended value.
    const Extended expected = ((Extended{1} / Ext(1e1L)) / Ext(1e32L)) / Ext(1e512L);
    EXPECT_EQ(ScalePow10(Extended{1}, -545), expected);
    const Extended up = ((Extended{3} * Ext(1e9L)) * Ext(1e96L)) * Ext(1e1024L);
    EXPECT_EQ(ScalePow10(Extended{3}, 1129), up);
}

TEST(ScalePow10, FarBelowTheRangeIsZero) {
    EXPECT_EQ(ScalePow10(Ext(1e4000L), -5120), Ext(0.0L));
    EXPECT_EQ(ScalePow10(Extended{1}, -5000), Ext(0.0L));  // underflow is silent
}

TEST(ScalePow10, ReportsOverflowOfAnyStep) {
    EXPECT_FALSE(ScalePow10(Extended{1}, 4933).has_value());
    EXPECT_FALSE(ScalePow10(Ext(1e4900L), 100).has_value());
    EXPECT_FALSE(ScalePow10(Infinity(), -1).has_value());
    EXPECT_TRUE(ScalePow10(Extended{1}, 4932).has_value());
}

}  // namespace
}  // namespace vantor
