#include "vantor/design/sweep_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace vantor::design {
namespace {

using Order = std::vector<std::size_t>;

// Coarse to fine: every 8th point and the last, then every 4th, 2nd, and
// the rest, each pass from low to high.
TEST(CoarseToFine, TakesEveryEighthPointAndTheLastFirst) {
    struct Case {
        std::size_t points;
        Order order;
        std::size_t first_pass;
    };
    const Case cases[] = {
        {0, {}, 0},
        {1, {0}, 1},
        {2, {0, 1}, 2},
        {5, {0, 4, 2, 1, 3}, 2},
        {9, {0, 8, 4, 2, 6, 1, 3, 5, 7}, 2},
        {10, {0, 8, 9, 4, 2, 6, 1, 3, 5, 7}, 3},
        {17, {0, 8, 16, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoarseToFine(c.points), c.order) << c.points << " points";
        EXPECT_EQ(FirstPassSize(c.points), c.first_pass) << c.points << " points";
    }
}

// The sweep of the check: 11 points span the range, and every point comes
// once.
TEST(CoarseToFine, OrdersTheCheckSweep) {
    const Order order = CoarseToFine(81);
    ASSERT_EQ(FirstPassSize(81), 11u);
    const Order first(order.begin(), order.begin() + 11);
    EXPECT_EQ(first, (Order{0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80}));
    EXPECT_EQ(order[11], 4u);  // the second pass halves the step
    EXPECT_EQ(order[21], 2u);  // the third, at 11 + 10
    EXPECT_EQ(order[41], 1u);  // the odd points last, at 11 + 10 + 20
    Order sorted = order;
    std::sort(sorted.begin(), sorted.end());
    Order all(81);
    std::iota(all.begin(), all.end(), std::size_t{0});
    EXPECT_EQ(sorted, all);
}

}  // namespace
}  // namespace vantor::design
