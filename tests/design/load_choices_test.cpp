/*
 * Checks the table of load resistors with their baluns, and the pairing of a load with a balun
 * ratio. A load in the table brings its own ratio, while another load needs one stated with it. A
 * pair that is refused comes back empty, with the kind of problem and the offending figure.
 */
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
    // 600, 450 and 300 are impedances at the antenna, which must not pass for loads.
    for (int other : {0, 600, 450, 300, -650}) EXPECT_FALSE(FindLoadChoice(other)) << other;
    EXPECT_EQ(FindLoadChoice(kDefaultLoadOhms)->load_ohms, 650);
}

TEST(ChooseLoadAndBalun, GivesThePairOrWhatIsWrongWithIt) {
    using Kind = PairProblem::Kind;
    struct Row {
        double load;
        std::optional<double> ratio;
        std::optional<LoadAndBalun> pair;
        PairProblem problem;
    };
    // The upper limits, 5000 ohms and a ratio of 1000, are themselves allowed. The range is judged
    // before the missing balun: 5001 without a ratio is out of range, whereas 850 without one
    // needs a balun.
    const Row rows[] = {
        {650, std::nullopt, LoadAndBalun{650, 12}, {}},
        {390, std::nullopt, LoadAndBalun{390, 6}, {}},
        {850, 18, LoadAndBalun{850, 18}, {}},
        {5000, 1000, LoadAndBalun{5000, 1000}, {}},
        {850, std::nullopt, std::nullopt, {Kind::kLoadNeedsBalun, 850}},
        {40, 12, std::nullopt, {Kind::kLoadOutOfRange, 40}},
        {5001, std::nullopt, std::nullopt, {Kind::kLoadOutOfRange, 5001}},
        {650, 0, std::nullopt, {Kind::kBalunOutOfRange, 0}},
        {650, 1000.5, std::nullopt, {Kind::kBalunOutOfRange, 1000.5}},
    };
    for (const Row& row : rows) {
        // Fresh for each row; a pair that is accepted must leave it equal to a default one.
        PairProblem problem;
        EXPECT_EQ(ChooseLoadAndBalun(row.load, row.ratio, problem), row.pair) << row.load;
        EXPECT_EQ(problem, row.problem) << row.load;
    }
}

}  // namespace
}  // namespace vantor::design
