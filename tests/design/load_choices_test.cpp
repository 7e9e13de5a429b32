#include "vantor/design/load_choices.h"

#include <gtest/gtest.h>

namespace vantor::design {
namespace {

TEST(LoadChoices, EachBalunBringsItsImpedanceTo50Ohms) {
    for (const LoadChoice& choice : kLoadChoices)
        EXPECT_EQ(choice.antenna_ohms, kCableOhms * choice.balun_ratio) << choice.load_ohms;
}

TEST(FindLoadChoice, FindsOnlyTheLoadsOfTheTable) {
    struct Row {
        int load, antenna, ratio;
    };
    const Row rows[] = {{650, 600, 12}, {500, 450, 9}, {390, 300, 6}};
    for (const Row& row : rows) {
        const std::optional<LoadChoice> found = FindLoadChoice(row.load);
        ASSERT_TRUE(found.has_value()) << row.load;
        EXPECT_EQ(found->antenna_ohms, row.antenna);
        EXPECT_EQ(found->balun_ratio, row.ratio);
    }
    for (int other : {0, 600, 450, 300, -650}) EXPECT_FALSE(FindLoadChoice(other)) << other;
    EXPECT_EQ(FindLoadChoice(kDefaultLoadOhms)->load_ohms, 650);
}

}  // namespace
}  // namespace vantor::design
