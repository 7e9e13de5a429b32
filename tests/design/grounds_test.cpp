/*
 * Follows the table of grounds from its keys to a solved antenna: the lookup, the description in
 * both languages, the ground cards in the deck and the impedance found over each. The last test
 * runs nec2c and is skipped where that is not installed; the others need only the library. A
 * choice whose ground is empty means free space, which is a valid answer and not a failed lookup.
 */
#include "vantor/design/grounds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "program_environment.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/solver.h"
#include "vantor/design/two_port.h"

namespace vantor::design {
namespace {

using testing_support::FindInPath;

TEST(GroundChoices, FindsEachByItsKeyAndNothingElse) {
    // Two choices that shared a key would fail here, as the lookup can give only one of their
    // names.
    for (const GroundChoice& choice : kGroundChoices)
        EXPECT_EQ(FindGroundChoice(choice.key)->english, std::string(choice.english));
    EXPECT_EQ(FindGroundChoice(kDefaultGroundKey)->ground, kAverageGround);
    EXPECT_EQ(FindGroundChoice("sea")->ground, (NecGround{70.0, 5.0}));
    EXPECT_FALSE(FindGroundChoice("free-space")->ground.has_value());
    // The match is exact: a capital, a trailing space, a part of a key such as "dry" of
    // "very-dry", or a longer text finds nothing.
    for (const char* wrong : {"", "Sea", "sea ", "dry", "average-ground"})
        EXPECT_FALSE(FindGroundChoice(wrong).has_value()) << wrong;
}

// The name with the figures, in either language, wherever the ground has them.
TEST(GroundDescription, GivesTheFiguresOfAGroundThatHasThem) {
    struct Row {
        const char* key;
        Language language;
        const char* description;
    };
    const Row rows[] = {
        {"average", Language::kEnglish, "average ground (relative permittivity 13, 0.005 S/m)"},
        {"free-space", Language::kEnglish, "free space"},
        {"perfect", Language::kEnglish, "perfect ground"},
        {"sea", Language::kEnglish, "sea water (relative permittivity 70, 5 S/m)"},
        {"very-dry", Language::kEnglish, "very dry ground (relative permittivity 3, 0.0001 S/m)"},
        {"sea", Language::kFrench, "eau de mer (permittivite relative 70, 5 S/m)"},
        {"free-space", Language::kFrench, "espace libre"},
        {"perfect", Language::kFrench, "sol parfait"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GroundDescription(*FindGroundChoice(row.key), row.language), row.description)
            << row.key;
}

// The deck states each ground as NEC-2 reads it: none in free space (GE 0),
// an image for the perfect ground (GN 1), Sommerfeld-Norton otherwise.
TEST(GroundChoices, WriteTheirGroundCard) {
    struct Row {
        const char* key;
        const char* ground_cards;
    };
    const Row rows[] = {
        {"free-space", "GE 0\n"},
        {"perfect", "GE 1\nGN 1\n"},
        {"sea", "GE 1\nGN 2 0 0 0 70 5\n"},
        {"very-dry", "GE 1\nGN 2 0 0 0 3 0.0001\n"},
    };
    for (const Row& row : rows) {
        NecModel model = BuildAntennaModel(ComputeDimensions(7.1),
                                           {.ground = FindGroundChoice(row.key)->ground});
        // Without these two resets, LD cards for the wire and the load would stand between GE and
        // GN, and the text from GE on would not match.
        model.wire_conductivity.reset();
        model.load.reset();
        const std::string deck = FormatNecStructure(model);
        EXPECT_EQ(deck.substr(deck.find("GE ")), row.ground_cards) << row.key;
    }
}

// nec2c solves the antenna over every ground, and the ground shows in the
// impedance at the feed.
TEST(GroundChoices, EachSolvesAndTellsFromTheOthers) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    // Holds tenths of an ohm: 643.12 would be kept as 6431. Two grounds that agree to that
    // rounding fall into one entry and leave the set smaller than the table.
    std::set<long> resistances;
    for (const GroundChoice& choice : kGroundChoices) {
        const NecModel model = BuildAntennaModel(ComputeDimensions(7.1), {.ground = choice.ground});
        const std::vector<TwoPortPoint> points = SolveTwoPort(model, {7.1});
        ASSERT_EQ(points.size(), 1u) << choice.key;
        // The load is applied to the solved two-port, the same 650 ohms for each ground, so a
        // difference comes from the ground alone.
        const double r = InputImpedance(points[0], 650).real();
        EXPECT_GT(r, 0) << choice.key;
        resistances.insert(std::lround(r * 10));
    }
    EXPECT_EQ(resistances.size(), kGroundChoices.size());
}

}  // namespace
}  // namespace vantor::design
