#include "cli_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace vantor::cli {
namespace {

using design::NecRuleBreach;
using design::PairProblem;
using Rule = NecRuleBreach::Rule;

TEST(LanguageOfLocale, TakesTheFirstSetVariableAsGettextDoes) {
    struct Row {
        const char *lc_all, *lc_messages, *lang;
        Language expected;
    };
    const Row rows[] = {
        {nullptr, nullptr, nullptr, Language::kEnglish},
        {nullptr, nullptr, "fr_FR.UTF-8", Language::kFrench},
        {"", "", "fr_BE", Language::kFrench},
        {"", "", "fr", Language::kFrench},
        {"", "", "fr.UTF-8", Language::kFrench},
        {"", "", "fr@euro", Language::kFrench},
        {"C", "", "fr_FR.UTF-8", Language::kEnglish},
        {"", "fr_CA.UTF-8", "en_GB.UTF-8", Language::kFrench},
        {"", "C.UTF-8", "fr_FR.UTF-8", Language::kEnglish},
        {"fr_CH", "C", "C", Language::kFrench},
        {"", "", "fra", Language::kEnglish},
        {"", "", "frisian", Language::kEnglish},
        {"", "", "de_DE.UTF-8", Language::kEnglish},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LanguageOfLocale(row.lc_all, row.lc_messages, row.lang), row.expected)
            << (row.lc_all ? row.lc_all : "-") << " " << (row.lc_messages ? row.lc_messages : "-")
            << " " << (row.lang ? row.lang : "-");
}

TEST(Say, PutsEachFigureInItsPlace) {
    const Message message{"{1} of {2}", "{2} : {1} sur {2}"};
    EXPECT_EQ(Say(message, Language::kEnglish, {"3", "4"}), "3 of 4");
    EXPECT_EQ(Say(message, Language::kFrench, {"3", "4"}), "4 : 3 sur 4");
    EXPECT_EQ(Say({"{1} {x} {9} {", ""}, Language::kEnglish, {"a"}), "a {x}  {");
}

// The English lines are those vantor-cli has always written.
TEST(DescribeBreach, WordsEachRuleWithItsFigures) {
    struct Row {
        NecRuleBreach breach;
        const char* english;
        const char* french;
    };
    const Row rows[] = {
        {{Rule::kSegmentTooLong, 1, 0.2, 0.18737, 160},
         "wire 1: segments of 0.2 m are longer than 0.1 wavelength (0.1874 m) at 160 MHz",
         "fil 1 : segments de 0.2 m plus longs que 0.1 longueur d'onde (0.1874 m) a 160 Mhz"},
        {{Rule::kSegmentTooShort, 1, 0.0019960, 0.0021414, 140},
         "wire 1: segments of 0.001996 m are shorter than 0.001 wavelength (0.002141 m) at 140 "
         "MHz",
         "fil 1 : segments de 0.001996 m plus courts que 0.001 longueur d'onde (0.002141 m) a "
         "140 Mhz"},
        {{Rule::kSegmentUnderRadii, 3, 0.0075, 0.008},
         "wire 3: segments of 0.0075 m are shorter than 8 wire radii (0.008 m)",
         "fil 3 : segments de 0.0075 m plus courts que 8 rayons du fil (0.008 m)"},
        {{Rule::kUnderGround, 1},
         "wire 1: does not clear the ground",
         "fil 1 : ne passe pas au-dessus du sol"},
        {{Rule::kNoSegment, 2}, "wire 2: has no segment", "fil 2 : aucun segment"},
        {{Rule::kRadiusNotAboveZero, 1},
         "wire 1: the radius must be above zero",
         "fil 1 : le rayon doit etre au-dessus de zero"},
        {{Rule::kFeedOnNoSegment, 1, 12},
         "feed: wire 1 has no segment 12",
         "alimentation : le fil 1 n'a pas de segment 12"},
        {{Rule::kFeedOnNoWire, 7},
         "feed: no wire has tag 7",
         "alimentation : aucun fil n'a le numero 7"},
        {{Rule::kLoadOnNoSegment, 1, 0},
         "load: wire 1 has no segment 0",
         "charge : le fil 1 n'a pas de segment 0"},
        {{Rule::kLoadOnNoWire, 2}, "load: no wire has tag 2", "charge : aucun fil n'a le numero 2"},
        {{Rule::kSweepNotAboveZero},
         "sweep: the frequencies must be above zero",
         "balayage : les frequences doivent etre au-dessus de zero"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DescribeBreach(row.breach, Language::kEnglish), row.english);
        EXPECT_EQ(DescribeBreach(row.breach, Language::kFrench), row.french);
    }
}

TEST(DescribePairProblem, WordsEachProblemWithItsFigures) {
    using Kind = PairProblem::Kind;
    struct Row {
        PairProblem problem;
        const char* english;
        const char* french;
    };
    const Row rows[] = {
        {{Kind::kLoadOutOfRange, 40},
         "the load must be from 50 to 5000 ohms",
         "la charge doit aller de 50 a 5000 ohms"},
        {{Kind::kBalunOutOfRange, 0},
         "the balun ratio N (for N:1) must be above 0 and at most 1000",
         "le rapport N du balun (N:1) doit etre au-dessus de 0 et au plus 1000"},
        {{Kind::kLoadNeedsBalun, 849.5},
         "a load of 849.5 ohms needs its balun: give --balun N for N:1 (the drawing's loads 650, "
         "500 and 390 ohms have 12:1, 9:1 and 6:1)",
         "une charge de 849.5 ohms demande son balun : donnez --balun N pour N:1 (les charges du "
         "dessin 650, 500 et 390 ohms ont 12:1, 9:1 et 6:1)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DescribePairProblem(row.problem, Language::kEnglish), row.english);
        EXPECT_EQ(DescribePairProblem(row.problem, Language::kFrench), row.french);
    }
}

}  // namespace
}  // namespace vantor::cli
