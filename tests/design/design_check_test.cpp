#include "vantor/design/design_check.h"

#include <gtest/gtest.h>

namespace vantor::design {
namespace {

using Refusal = PreparedCheck::Refusal;

TEST(PrepareCheck, RefusesWhatGivesNoModelToSolve) {
    struct Row {
        const char* text;
        double wire_radius;
        Refusal refusal;
    };
    const Row rows[] = {
        {"7.1", kDefaultWireRadius, Refusal::kNone},
        {"7,1", kDefaultWireRadius, Refusal::kNoFrequency},
        {"", kDefaultWireRadius, Refusal::kNoFrequency},
        {"0", kDefaultWireRadius, Refusal::kNoFrequency},
        {"-7.1", kDefaultWireRadius, Refusal::kNoFrequency},
        {"1e400", kDefaultWireRadius, Refusal::kOverflow},
        {"7.1", 0.5, Refusal::kBrokenRules},  // segments shorter than 8 radii
    };
    for (const Row& row : rows) {
        const PreparedCheck check = PrepareCheck(row.text, {.wire_radius = row.wire_radius});
        EXPECT_EQ(check.refusal, row.refusal) << row.text << " " << row.wire_radius;
        EXPECT_EQ(check.broken_rules.empty(), row.refusal != Refusal::kBrokenRules) << row.text;
    }
}

TEST(PrepareCheck, BuildsTheModelOfTheComputedDimensions) {
    const PreparedCheck check = PrepareCheck("7.1", {.load_ohms = 850});
    ASSERT_TRUE(check.Ready());
    EXPECT_EQ(check.dimensions.F, 7.1);
    EXPECT_EQ(check.model.sweep.start_mhz, 7.1);
    EXPECT_EQ(check.model.sweep.points, kDefaultSweepPoints);
    ASSERT_TRUE(check.model.load.has_value());
    EXPECT_EQ(check.model.load->ohms, 850);
}

TEST(CheckDescription, NamesTheModelTheLoadAndTheGround) {
    const LoadAndBalun pair{650, 12};
    EXPECT_EQ(CheckDescription(7.1, pair),
              "Vantor antenna for 7.100 MHz, load 650 ohms, balun 12:1 (600 ohms), NEC-2 model "
              "(nec2c) over average ground (relative permittivity 13, 0.005 S/m)");
    EXPECT_EQ(CurveTitle(7.1, pair, Language::kEnglish),
              "Vantor antenna for 7.100 MHz: load 650 ohms, balun 12:1 (600 ohms)");
    EXPECT_EQ(CurveTitle(7.1, pair, Language::kFrench),
              "Vantor pour 7.100 Mhz, charge 650 ohms, balun 12:1 (600 ohms)");
}

// The stand-in solver sees each sweep and band point once, in the solving
// order; the study comes back in its own.
TEST(SolveDesignStudy, SplitsTheSolutionIntoSweepAndBandPoints) {
    const PreparedCheck check = PrepareCheck("7.1");
    std::vector<double> asked;
    const TwoPortSolver solve = [&asked](const NecModel&, const std::vector<double>& frequencies,
                                         const SolverControl&) {
        asked = frequencies;
        std::vector<TwoPortPoint> points;
        for (double f : frequencies) points.push_back({f, {600, 0}, {100, 0}, {100, 0}, {700, 0}});
        return points;
    };
    const DesignStudy study = SolveDesignStudy(check.model, kRegions, {}, solve);
    const std::vector<double> all = StudyFrequencies(check.model, kRegions);
    ASSERT_EQ(asked.size(), PlanStudySolve(check.model, kRegions, false).order.size());
    for (std::size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(asked[k], all[PlanStudySolve(check.model, kRegions, false).order[k]]);
    for (std::size_t i = 0; i < study.sweep.size(); ++i)
        EXPECT_EQ(study.sweep[i].frequency_mhz, all[i]);
    ASSERT_EQ(study.sweep.size(), std::size_t(kDefaultSweepPoints));
    EXPECT_EQ(study.sweep.size() + study.band_points.size(), all.size());
    EXPECT_EQ(study.low_mhz, 7.1);
    EXPECT_EQ(study.high_mhz, check.model.sweep.Last());
    for (const int region : kRegions)
        EXPECT_EQ(FiguresForPair(study, {650, 12}, region).bands.size(),
                  StudyBands(study, region).size());
    const DesignStudy sweep_only = SolveDesignStudy(check.model, {}, {}, solve);
    EXPECT_TRUE(sweep_only.band_points.empty());
}

}  // namespace
}  // namespace vantor::design
