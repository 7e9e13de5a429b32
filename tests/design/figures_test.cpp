/*
 * Pins down how a figure becomes text: its decimals, its unit, the percent of a share and the word
 * for infinity in two languages. The text with its unit, the bare number and the figure's name are
 * tested apart. The strings are compared exactly, so a change of rounding or spacing shows.
 */
#include "vantor/design/figures.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantor::design {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FigureText, WritesEachFigureWithItsDecimalsAndUnit) {
    struct Row {
        const Figure& figure;
        double value;
        Language language;
        const char* text;
    };
    // Shares are held as fractions and written in percent: 0.8766 becomes 87.66 and then 87.7.
    // French changes the word for infinity but keeps '.' as the decimal point.
    const Row rows[] = {
        {kFrequencyFigure, 7.1, Language::kEnglish, "7.100 MHz"},
        {kFrequencyFigure, 7.1, Language::kFrench, "7.100 MHz"},
        {kFrequencyFigure, 9.9996, Language::kEnglish, "10.000 MHz"},  // carries
        {kVswrFigure, 1.234, Language::kEnglish, "1.23"},
        {kVswrFigure, kInfinity, Language::kEnglish, "inf"},
        {kVswrFigure, kInfinity, Language::kFrench, "infini"},
        {kRangeShareFigure, 0.8766, Language::kEnglish, "87.7 %"},  // a share, in percent
        {kRangeShareFigure, 1.0, Language::kFrench, "100.0 %"},
        {kResistorShareFigure, 0.35, Language::kEnglish, "35.0 %"},
        {kResistanceFigure, 643.12, Language::kEnglish, "643.1 ohms"},
        {kReactanceFigure, -120.06, Language::kEnglish, "-120.1 ohms"},
        {kWattsFigure, 64.7, Language::kEnglish, "65 W"},
        {kVoltsFigure, 340.338, Language::kFrench, "340 V"},  // to the volt
        {kVoltsFigure, 999.6, Language::kEnglish, "1000 V"},  // carries
        {kRadiatedShareFigure, 0.0312, Language::kEnglish, "3.1 %"},
        {kGainFigure, -3.06, Language::kEnglish, "-3.1 dBi"},
        {kGainFigure, 6.96, Language::kFrench, "7.0 dBi"},
        {kAngleFigure, 35.0, Language::kEnglish, "35 degrees"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FigureText(row.figure, row.value, row.language), row.text) << row.text;
}

TEST(FigureNumber, LeavesOutTheUnit) {
    EXPECT_EQ(FigureNumber(kFrequencyFigure, 7.1), "7.100");
    EXPECT_EQ(FigureNumber(kResistorShareFigure, 0.874), "87.4");
    // A VSWR that is not a number is written as an infinite one is, not as "nan".
    EXPECT_EQ(FigureNumber(kVswrFigure, std::numeric_limits<double>::quiet_NaN()), "inf");
}

// A small negative figure rounds to zero without a sign; a real one keeps it.
TEST(FigureNumber, WritesZeroWithoutASign) {
    EXPECT_EQ(FigureNumber(kGainFigure, -0.03), "0.0");
    // Just past halfway between 0.0 and -0.1, so it rounds away from zero and keeps its sign.
    EXPECT_EQ(FigureNumber(kGainFigure, -0.05001), "-0.1");
    EXPECT_EQ(FigureNumber(kReactanceFigure, -117.4), "-117.4");
    EXPECT_EQ(FigureNumber(kGainFigure, -999.99), "-1000.0");
}

TEST(FigureName, SpeaksBothLanguages) {
    // The names are C strings, so the characters are compared and not the pointers.
    EXPECT_STREQ(FigureName(kVswrFigure, Language::kEnglish), "VSWR");
    EXPECT_STREQ(FigureName(kVswrFigure, Language::kFrench), "ROS");
}

}  // namespace
}  // namespace vantor::design
