/*
 * Checks the way from a typed frequency and options to a model, and from the model to its deck,
 * its cache key, its descriptions and a solved study. PrepareCheck stands at the start of most
 * tests: it answers an unusable frequency with a refusal in its result, but throws for a ground or
 * tilt that is not among the choices. Nothing here starts nec2c; the decks are compared as text,
 * the cache keys use a fixed solver name, and the study test passes its own solver.
 */
#include "vantor/design/design_check.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "vantor/design/cached_two_port.h"
#include "vantor/design/nec_deck.h"

namespace vantor::design {
namespace {

using Refusal = PreparedCheck::Refusal;

TEST(PrepareCheck, RefusesWhatGivesNoModelToSolve) {
    struct Row {
        const char* text;
        double wire_radius;
        Refusal refusal;
    };
    // Both ends of the range are accepted: 0.4 and 144 pass, while 0.3999 and 144.001 do not. Text
    // that reads as a number too large for a double is told apart from text that gives no positive
    // number. The wire radius of 0.5 keeps a good frequency and breaks only the model's rules.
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
        // The list of broken rules is filled for that one refusal and empty for each other
        // outcome, so a caller can show it without further checks.
        EXPECT_EQ(check.broken_rules.empty(), row.refusal != Refusal::kBrokenRules) << row.text;
    }
}

// Each end of the range keeps a whole amateur band inside the sweep, in every
// region: 160 m at the lower end, 2 m at the upper.
TEST(PrepareCheck, KeepsAWholeBandInTheSweepAtEachEndOfTheRange) {
    for (int region : kRegions) {
        // The sweep runs from its start to kRangeFactor times the start, so these are the bands
        // met by the lowest and the highest sweep allowed.
        const std::vector<AmateurBand> low =
            BandsInRange(region, kLowestCheckedMhz, kRangeFactor * kLowestCheckedMhz);
        const std::vector<AmateurBand> high =
            BandsInRange(region, kHighestCheckedMhz, kRangeFactor * kHighestCheckedMhz);
        // The bands come in rising order, and the lines below take the last and the first of them,
        // which must exist.
        ASSERT_FALSE(low.empty());
        ASSERT_FALSE(high.empty());
        EXPECT_EQ(low.back().name, "160 m") << region;
        EXPECT_EQ(high.front().name, "2 m") << region;
        // A band that the range cuts would have other edges than the same band in the region's
        // full table, so both edges are compared with the table exactly. A name missing from the
        // table counts as not whole.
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

// The ground card follows the ground chosen, and both conductors rise at the
// drawing's factor for the tilt chosen (0.342, 0.5, 0.643 of their length).
TEST(PrepareCheck, BuildsTheGroundAndTheTiltChosen) {
    struct Row {
        const char* ground_key;
        int tilt;
        const char* ground_cards;
        double rise_per_metre;
    };
    // Free space has GE 0 and no GN card, while each ground has GE 1 with one. GN 1 is the perfect
    // conductor; GN 2 carries the permittivity and the conductivity last, such as 13 and 0.005 for
    // average ground.
    const Row rows[] = {
        {"average", 30, "GE 1\nGN 2 0 0 0 13 0.005\n", 0.5},
        {"free-space", 20, "GE 0\n", 0.342},
        {"perfect", 40, "GE 1\nGN 1\n", 0.643},
        {"sea", 30, "GE 1\nGN 2 0 0 0 70 5\n", 0.5},
        {"very-dry", 20, "GE 1\nGN 2 0 0 0 3 0.0001\n", 0.342},
    };
    for (const Row& row : rows) {
        const PreparedCheck check =
            PrepareCheck("7.1", {.ground_key = row.ground_key, .tilt_degrees = row.tilt});
        ASSERT_TRUE(check.Ready()) << row.ground_key;
        const std::string structure = FormatNecStructure(check.model);
        const std::size_t ge = structure.find("GE ");
        ASSERT_NE(ge, std::string::npos);
        std::string cards;
        // Walks the cards from GE to the end of the structure and gathers them, leaving out the LD
        // cards, which describe loading and not the ground. Each card must end in a newline, since
        // end is the place just after it and the next card starts there.
        for (std::size_t at = ge; at < structure.size();) {
            const std::size_t end = structure.find('\n', at) + 1;
            if (structure.compare(at, 3, "LD ") != 0) cards += structure.substr(at, end - at);
            at = end;
        }
        EXPECT_EQ(cards, row.ground_cards) << row.ground_key;
        for (const NecWire& wire : check.model.wires) {
            // Only the two sloping conductors follow the tilt, so the other wires are passed over.
            if (wire.tag != kUpperConductorTag && wire.tag != kLowerConductorTag) continue;
            // The narrow tolerance allows for rounding in the division but not for another factor:
            // the sine of 20 degrees, 0.34202, is about 0.00002 away from 0.342 and would fail.
            EXPECT_NEAR((wire.end.z - wire.start.z) / (2 * check.dimensions.B), row.rise_per_metre,
                        1e-12)
                << row.ground_key << " " << row.tilt;
        }
    }
}

TEST(PrepareCheck, NamesTheGroundAndTheTiltInTheDeck) {
    const PreparedCheck sea = PrepareCheck("7.1", {.ground_key = "sea", .tilt_degrees = 40});
    const std::string deck = FormatNecDeck(sea.model);
    // The newline in the text sought shows that nothing follows the ground on its comment card.
    EXPECT_NE(deck.find("CM Over sea water (relative permittivity 70, 5 S/m)\n"), std::string::npos)
        << deck;
    EXPECT_NE(deck.find(", tilt 40 deg\n"), std::string::npos) << deck;
    // Called without options, this also fixes average ground as the default.
    EXPECT_NE(FormatNecDeck(PrepareCheck("7.1").model)
                  .find("CM Over average ground (relative permittivity 13, 0.005 S/m)\n"),
              std::string::npos);
}

TEST(PrepareCheck, ThrowsForAGroundOrATiltThatTheChoicesLack) {
    // Keys must match exactly: another case or a trailing space is enough to be refused.
    for (const char* key : {"", "Average", "dry", "average "})
        EXPECT_THROW(PrepareCheck("7.1", {.ground_key = key}), std::invalid_argument) << key;
    for (int tilt : {0, 25, 35, 45, -30})
        EXPECT_THROW(PrepareCheck("7.1", {.tilt_degrees = tilt}), std::invalid_argument) << tilt;
    // Wrong options are refused even where the text gives no model.
    EXPECT_THROW(PrepareCheck("7,1", {.ground_key = "dry"}), std::invalid_argument);
}

// Each ground and tilt is its own deck, so its own entries in the cache: a
// check over sea water never reads what was solved over average ground.
TEST(PrepareCheck, GivesEachGroundAndTiltItsOwnCacheKey) {
    // Holds the keys seen so far; insert reports false for a key already there, so two choices
    // that share a key fail the test.
    std::set<std::string> keys;
    for (const GroundChoice& ground : kGroundChoices) {
        for (const TiltChoice& tilt : kTiltChoices) {
            const CheckOptions options{.ground_key = ground.key, .tilt_degrees = tilt.degrees};
            // The solver's name is the same throughout, so keys can differ only through the model.
            // Building the model a second time must give the same key, or the cache would never
            // find its own entries.
            const std::string key = TwoPortKey("nec2c 1.3", PrepareCheck("7.1", options).model);
            EXPECT_EQ(key, TwoPortKey("nec2c 1.3", PrepareCheck("7.1", options).model));
            EXPECT_TRUE(keys.insert(key).second) << ground.key << " " << tilt.degrees;
        }
    }
}

TEST(MastHeightForTilt, GivesTheCalculatorsHeightForEachTilt) {
    const AntennaDimensions d = PrepareCheck("7.1").dimensions;
    EXPECT_EQ(MastHeightForTilt(d, 20), d.H20);
    EXPECT_EQ(MastHeightForTilt(d, 30), d.H30);
    EXPECT_EQ(MastHeightForTilt(d, 40), d.H40);
    EXPECT_THROW(MastHeightForTilt(d, 25), std::invalid_argument);
}

TEST(CheckDescription, NamesAnotherGroundAndTilt) {
    // The 600 ohms in the texts below are the balun's ratio times 50 ohms: 12 x 50. In the same
    // way the 18:1 balun further down gives 900. A tilt of 30 degrees is not mentioned, while 20
    // is.
    const LoadAndBalun pair{650, 12};
    EXPECT_EQ(CheckDescription(7.1, pair, "perfect", 30),
              "Vantor antenna for 7.100 MHz, load 650 ohms, balun 12:1 (600 ohms), NEC-2 model "
              "(nec2c) over perfect ground");
    EXPECT_EQ(CheckDescription(7.1, pair, "sea", 20),
              "Vantor antenna for 7.100 MHz, load 650 ohms, balun 12:1 (600 ohms), NEC-2 model "
              "(nec2c) over sea water (relative permittivity 70, 5 S/m), tilted 20 degrees");
    EXPECT_THROW(CheckDescription(7.1, pair, "dry", 30), std::invalid_argument);
    EXPECT_THROW(CheckDescription(7.1, pair, "average", 25), std::invalid_argument);
}

TEST(CheckDescription, NamesTheModelTheLoadAndTheGround) {
    const LoadAndBalun pair{650, 12};
    // Leaving out the ground and the tilt must read as average ground at 30 degrees, so the text
    // names the ground and no tilt.
    EXPECT_EQ(CheckDescription(7.1, pair),
              "Vantor antenna for 7.100 MHz, load 650 ohms, balun 12:1 (600 ohms), NEC-2 model "
              "(nec2c) over average ground (relative permittivity 13, 0.005 S/m)");
    EXPECT_EQ(CurveTitle(7.1, pair, Language::kEnglish),
              "Vantor antenna for 7.100 MHz: load 650 ohms, balun 12:1 (600 ohms)");
    EXPECT_EQ(CurveTitle(7.1, pair, Language::kFrench),
              "Vantor pour 7.100 MHz, charge 650 ohms, balun 12:1 (600 ohms)");
}

// Every front end's Touchstone file names the pair and the ground it was
// solved over.
TEST(TouchstoneOfCheck, NamesThePairAndTheGround) {
    SwrCurve curve;
    curve.points = {{7.1, {600, 0}, 1.0, 0.9}};
    const std::string file = TouchstoneOfCheck(curve, 7.1, {850, 18});
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the file begins with this comment line.
    EXPECT_EQ(file.rfind("! Vantor antenna for 7.100 MHz, load 850 ohms, balun 18:1 (900 ohms), "
                         "NEC-2 model (nec2c) over average ground (relative permittivity 13, "
                         "0.005 S/m)\n",
                         0),
              0u)
        << file;
    // The option line must stand on a line of its own: frequencies in MHz, S-parameters as real
    // and imaginary parts, 50 ohms as the reference.
    EXPECT_NE(file.find("\n# MHZ S RI R 50\n"), std::string::npos) << file;
    EXPECT_EQ(TouchstoneOfCheck(curve, 7.1, {850, 18}, "free-space", 40)
                  .rfind("! Vantor antenna for 7.100 MHz, load 850 ohms, balun 18:1 (900 ohms), "
                         "NEC-2 model (nec2c) over free space, tilted 40 degrees\n",
                         0),
              0u);
}

// The stand-in solver sees each sweep and band point once, in the solving
// order; the study comes back in its own.
TEST(SolveDesignStudy, SplitsTheSolutionIntoSweepAndBandPoints) {
    const PreparedCheck check = PrepareCheck("7.1");
    std::vector<double> asked;
    const TwoPortSolver solve = [&asked](const NecModel&, const std::vector<double>& frequencies,
                                         const SolverControl&) {
        // Each call replaces the list, so the size check below passes only if a single call
        // received the whole order.
        asked = frequencies;
        std::vector<TwoPortPoint> points;
        for (double f : frequencies) points.push_back({f, {600, 0}, {100, 0}, {100, 0}, {700, 0}});
        return points;
    };
    const DesignStudy study = SolveDesignStudy(check.model, kRegions, {}, solve);
    // Lists the sweep first and the band points after it. The solver is asked in another order,
    // where order[k] is the place in this list of the k-th frequency solved.
    const std::vector<double> all = StudyFrequencies(check.model, kRegions);
    ASSERT_EQ(asked.size(), PlanStudySolve(check.model, kRegions).order.size());
    for (std::size_t k = 0; k < asked.size(); ++k)
        EXPECT_EQ(asked[k], all[PlanStudySolve(check.model, kRegions).order[k]]);
    // The results must have been put back from the solving order, so that sweep point i is again
    // frequency i of the list.
    for (std::size_t i = 0; i < study.sweep.size(); ++i)
        EXPECT_EQ(study.sweep[i].frequency_mhz, all[i]);
    ASSERT_EQ(study.sweep.size(), std::size_t(kDefaultSweepPoints));
    // Together the two lists hold as many points as were asked for, so none is lost or stored
    // twice.
    EXPECT_EQ(study.sweep.size() + study.band_points.size(), all.size());
    EXPECT_EQ(study.low_mhz, 7.1);
    EXPECT_EQ(study.high_mhz, check.model.sweep.Last());
    for (const int region : kRegions)
        EXPECT_EQ(FiguresForPair(study, {650, 12}, region).bands.size(),
                  StudyBands(study, region).size());
    // With no regions there are no bands to add, and the sweep is all that remains.
    const DesignStudy sweep_only = SolveDesignStudy(check.model, {}, {}, solve);
    EXPECT_TRUE(sweep_only.band_points.empty());
}

}  // namespace
}  // namespace vantor::design
