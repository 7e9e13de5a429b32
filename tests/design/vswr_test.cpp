#include "vantor/design/vswr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>

namespace vantor::design {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Vswr, FollowsTheReflectionCoefficient) {
    struct Row {
        std::complex<double> z;
        double z0, expected;
    };
    const Row rows[] = {
        {{600, 0}, 600, 1.0},
        {{1200, 0}, 600, 2.0},  // a real load gives the ratio of resistances
        {{300, 0}, 600, 2.0},
        {{150, 0}, 450, 3.0},
        {{600, 600}, 600, (3.0 + std::sqrt(5.0)) / 2},  // |G| = 1/sqrt(5)
        {{600, -600}, 600, (3.0 + std::sqrt(5.0)) / 2},
        {{0, 250}, 300, kInfinity},  // pure reactance reflects everything
        {{0, 0}, 50, kInfinity},     // short
        {{-10, 5}, 50, kInfinity},   // negative resistance
    };
    for (const Row& row : rows) {
        if (std::isinf(row.expected)) {
            EXPECT_TRUE(std::isinf(Vswr(row.z, row.z0))) << row.z;
        } else {
            EXPECT_NEAR(Vswr(row.z, row.z0), row.expected, 1e-12) << row.z;
        }
    }
}

TEST(LengthBelow, CountsThePartOfAStepUnderTheThreshold) {
    struct Row {
        double v0, v1, expected;  // over a step of length 4, threshold 2
    };
    const Row rows[] = {
        {1.0, 1.5, 4.0},                         // all under
        {2.5, 3.0, 0.0},                         // all over
        {1.0, 3.0, 2.0},                         // crosses half-way
        {3.0, 1.0, 2.0},                         // either direction
        {1.5, 3.5, 1.0},                         // crosses a quarter of the way
        {2.0, 2.0, 0.0},                         // at the threshold is not under it
        {1.0, 2.0, 4.0}, {1.0, kInfinity, 0.0},  // an infinite end crosses at once
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(LengthBelow(10.0, row.v0, 14.0, row.v1, 2.0), row.expected)
            << row.v0 << " -> " << row.v1;
}

TEST(SummariseVswr, MeasuresTheRangeByInterpolation) {
    const VswrSummary summary = SummariseVswr({1, 2, 3}, {1, 3, 1.5});
    EXPECT_EQ(summary.largest, 3);
    EXPECT_DOUBLE_EQ(summary.share_under_2, (0.5 + 0.5 / 1.5) / 2);
    EXPECT_DOUBLE_EQ(summary.share_under_3, 1.0);
}

TEST(SummariseVswr, KeepsAnInfiniteLargest) {
    const VswrSummary summary = SummariseVswr({1, 2, 3, 4}, {1.2, kInfinity, 1.2, 1.2});
    EXPECT_TRUE(std::isinf(summary.largest));
    EXPECT_DOUBLE_EQ(summary.share_under_3, 1.0 / 3.0);
}

TEST(SummariseVswr, RefusesCurvesThatAreNone) {
    EXPECT_THROW(SummariseVswr({1}, {1}), std::invalid_argument);
    EXPECT_THROW(SummariseVswr({1, 2}, {1}), std::invalid_argument);
    EXPECT_THROW(SummariseVswr({2, 1}, {1, 1}), std::invalid_argument);
    EXPECT_THROW(SummariseVswr({1, 1}, {1, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace vantor::design
