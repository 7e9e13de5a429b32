#include "vantor/calculation.h"

#include <gtest/gtest.h>

#include "vantor/antenna_facts.h"
#include "vantor/format_fixed.h"

namespace vantor {
namespace {

// The one calculation gives what the window's request gives, and names the
// two outcomes without texts instead of throwing.
TEST(Calculate, GivesTheWindowsTextsAndTheDimensionsOrSaysWhyNot) {
    struct Row {
        const char* text;
        Calculation::Kind kind;
    };
    const Row rows[] = {
        {"7.100", Calculation::Kind::kTexts},    {" 14.2 ", Calculation::Kind::kTexts},
        {"-7", Calculation::Kind::kTexts},       {"7,1", Calculation::Kind::kNothing},
        {"", Calculation::Kind::kNothing},       {"-0", Calculation::Kind::kNothing},
        {"1e400", Calculation::Kind::kOverflow}, {"5e-307", Calculation::Kind::kOverflow},
    };
    for (const Row& row : rows) {
        const Calculation c = Calculate(row.text);
        EXPECT_EQ(c.kind, row.kind) << row.text;
        if (row.kind != Calculation::Kind::kTexts) {
            EXPECT_EQ(c.texts, ResultTexts{}) << row.text;
            continue;
        }
        EXPECT_EQ(c.texts, *CalculateResultTexts(row.text)) << row.text;
        const AntennaDimensions expected = ComputeDimensions(*ReadFrequency(row.text));
        EXPECT_EQ(c.dimensions.A, expected.A) << row.text;
        EXPECT_EQ(c.dimensions.H40, expected.H40) << row.text;
    }
    EXPECT_EQ(Calculate("7.1").dimensions.A, 0.42253521126760568);
}

// The shared facts agree with what the calculation's own constants give:
// the title's upper frequency is 5F, and the tall mast at 20, 30 and 40
// degrees stands 0.342 T, T/2 and 0.643 T above the short mast's apex at
// 1.85 m.
TEST(AntennaFacts, AgreeWithTheCalculation) {
    const Calculation c = Calculate("7.1");
    EXPECT_NE(c.texts.TextTitre.find(" a 35.500 Mhz."), std::string::npos);
    EXPECT_EQ(kRangeFactor * 7.1, 35.5);
    EXPECT_NEAR(c.dimensions.H30 - c.dimensions.T / 2, kShortMastApexHeight, 1e-15);
    EXPECT_EQ(kTiltDegrees, 30);
    // Each tilt's factor raises the tall mast to that tilt's H.
    const double heights[] = {c.dimensions.H20, c.dimensions.H30, c.dimensions.H40};
    for (std::size_t i = 0; i < kTiltChoices.size(); ++i)
        EXPECT_NEAR(kTiltChoices[i].sine * c.dimensions.T + kShortMastApexHeight, heights[i], 1e-14)
            << kTiltChoices[i].degrees;
    for (const LoadChoice& choice : kLoadChoices)
        EXPECT_EQ(choice.antenna_ohms, kCableOhms * choice.balun_ratio) << choice.load_ohms;
}

}  // namespace
}  // namespace vantor
