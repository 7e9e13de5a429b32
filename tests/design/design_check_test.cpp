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
        {"7.1", 0.5, Refusal::kBrokenRules},                  // segments shorter than 8 radii
        {"0.001", kDefaultWireRadius, Refusal::kOutOfRange},  // a 105 km antenna
        {"0.3999", kDefaultWireRadius, Refusal::kOutOfRange},
        {"0.4", kDefaultWireRadius, Refusal::kNone},
        {"144", kDefaultWireRadius, Refusal::kNone},
        {"144.001", kDefaultWireRadius, Refusal::kOutOfRange},
        {"400", kDefaultWireRadius, Refusal::kOutOfRange},  // before NEC-2's rules
    };
    for (const Row& row : rows) {
        const PreparedCheck check = PrepareCheck(row.text, {.wire_radius = row.wire_radius});
        EXPECT_EQ(check.refusal, row.refusal) << row.text << " " << row.wire_radius;
        EXPECT_EQ(check.broken_rules.empty(), row.refusal != Refusal::kBrokenRules) << row.text;
    }
}

// Each end of the range keeps a whole amateur band inside the sweep, in every
// region: 160 m at the lower end, 2 m at the upper.
TEST(PrepareCheck, KeepsAWholeBandInTheSweepAtEachEndOfTheRange) {
    for (int region : kRegions) {
        const std::vector<AmateurBand> low =
            BandsInRange(region, kLowestCheckedMhz, kRangeFactor * kLowestCheckedMhz);
        const std::vector<AmateurBand> high =
            BandsInRange(region, kHighestCheckedMhz, kRangeFactor * kHighestCheckedMhz);
        ASSERT_FALSE(low.empty());
        ASSERT_FALSE(high.empty());
        EXPECT_EQ(low.back().name, "160 m") << region;
        EXPECT_EQ(high.front().name, "2 m") << region;
        const auto whole = [region](const AmateurBand& band) {
            for (const AmateurBand& all : AmateurBands(region))
                if (all.name == band.name)
                    return all.low_mhz == band.low_mhz && all.high_mhz == band.high_mhz;
            return false;
        };
        EXPECT_TRUE(whole(low.back())) << region;
        EXPECT_TRUE(whole(high.front())) << region;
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

// Every front end's Touchstone file names the pair and the ground it was
// solved over.
TEST(TouchstoneOfCheck, NamesThePairAndTheGround) {
    SwrCurve curve;
    curve.points = {{7.1, {600, 0}, 1.0, 0.9}};
    const std::string file = TouchstoneOfCheck(curve, 7.1, {850, 18});
    EXPECT_EQ(file.rfind("! Vantor antenna for 7.100 MHz, load 850 ohms, balun 18:1 (900 ohms), "
                         "NEC-2 model (nec2c) over average ground (relative permittivity 13, "
                         "0.005 S/m)\n",
                         0),
              0u)
        << file;
    EXPECT_NE(file.find("\n# MHZ S RI R 50\n"), std::string::npos) << file;
}

// The stand-in solver sees the sweep first, then each band point once.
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
    EXPECT_EQ(asked, StudyFrequencies(check.model, kRegions));
    ASSERT_EQ(study.sweep.size(), std::size_t(kDefaultSweepPoints));
    EXPECT_EQ(study.sweep.size() + study.band_points.size(), asked.size());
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
