/*
 * Checks the text that the exports write: the CSV of a swept curve, with or without its power
 * budget, the CSV of the bands, and the Touchstone file. The CSV tests compare the whole text, so
 * a change to a column, its order or its digits breaks them. The Touchstone test parses the file
 * instead and works the VSWR back from S11, which leaves the wording of its comments free.
 */
#include "vantor/design/exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

// Two points with a finite VSWR and one that is a pure reactance, which reflects all the power:
// its VSWR is infinite and its resistor share zero. The VSWR is taken against 600 ohms, which the
// Touchstone test must match with its balun ratio.
SwrCurve SmallCurve() {
    SwrCurve curve;
    curve.points = {{7.1, {643.12, 120.1}, Vswr({643.12, 120.1}, 600), 0.874},
                    {10.65, {300, -300}, Vswr({300, -300}, 600), 0.5},
                    {14.2, {0, 50}, std::numeric_limits<double>::infinity(), 0.0}};
    return curve;
}

TEST(FormatCsv, WritesAHeaderAndOneRowPerPoint) {
    EXPECT_EQ(FormatCsv(SmallCurve()),
              "MHz,R ohms,X ohms,VSWR,Resistor share %\n"
              "7.1,643.12,120.1," +
                  FormatPlain(Vswr({643.12, 120.1}, 600), 9) +
                  ",87.4\n"
                  "10.65,300,-300," +
                  FormatPlain(Vswr({300, -300}, 600), 9) +
                  ",50\n"
                  "14.2,0,50,inf,0\n");
}

// The budget's three columns come last, so that a reader of the first
// five keeps working; without a budget, the file is as it was.
TEST(FormatCsv, AppendsTheBudgetsThreeShares) {
    // Each row adds up to 1, and its second figure is the resistor share of the same point of the
    // curve.
    const std::vector<PowerShares> budget = {
        {0.042, 0.874, 0.084}, {0.25, 0.5, 0.25}, {0.1, 0.0, 0.9}};
    EXPECT_EQ(FormatCsv(SmallCurve(), budget),
              "MHz,R ohms,X ohms,VSWR,Resistor share %,Radiated %,Resistor %,Ground and wire %\n"
              "7.1,643.12,120.1," +
                  FormatPlain(Vswr({643.12, 120.1}, 600), 9) +
                  ",87.4,4.2,87.4,8.4\n"
                  "10.65,300,-300," +
                  FormatPlain(Vswr({300, -300}, 600), 9) +
                  ",50,25,50,25\n"
                  "14.2,0,50,inf,0,10,0,90\n");
    EXPECT_EQ(FormatCsv(SmallCurve(), {}), FormatCsv(SmallCurve()));
    EXPECT_THROW(FormatCsv(SmallCurve(), {budget[0]}), std::invalid_argument);
}

TEST(FormatBandsCsv, WritesOneRowPerBand) {
    const std::vector<BandFigures> bands = {{{"40 m", 7.0, 7.2}, 1.82, 0.89},
                                            {{"10 m", 28.0, 29.7}, 1.64, 0.71}};
    // Figures that could be confused differ: the file's resistor share is the 0.888 given here,
    // not the band's 0.89, and the resistor's cost is 9.9, the first of the last pair, not 9.8.
    const std::vector<BandRadiation> radiation = {{7.1,
                                                   {0.042, 0.888, 0.07},
                                                   {{-13.9, -10.6, -9.1}, -7.2, 80, 165, 0.1},
                                                   {},
                                                   {},
                                                   {},
                                                   0,
                                                   {9.9, 9.8}},
                                                  {28.85,
                                                   {0.197, 0.674, 0.129},
                                                   {{-2.5, -0.4, -1.8}, 1.9, 60, 155, 3.125},
                                                   {},
                                                   {},
                                                   {},
                                                   0,
                                                   {4.8, 4.9}}};
    EXPECT_EQ(FormatBandsCsv(bands, radiation),
              "Band,Low MHz,High MHz,Centre MHz,Largest VSWR,Radiated %,Resistor %,"
              "Ground and wire %,Gain 10 dBi,Gain 20 dBi,Gain 30 dBi,Peak dBi,"
              "Peak elevation deg,Peak azimuth deg,Front to side dB,Resistor's cost dB\n"
              "40 m,7,7.2,7.1,1.82,4.2,88.8,7,-13.9,-10.6,-9.1,-7.2,80,165,0.1,9.9\n"
              "10 m,28,29.7,28.85,1.64,19.7,67.4,12.9,-2.5,-0.4,-1.8,1.9,60,155,3.125,4.8\n");
    EXPECT_THROW(FormatBandsCsv(bands, {radiation[0]}), std::invalid_argument);
}

// Read back as analyser software reads it, S11 gives the curve's VSWR: the
// file refers to 50 ohms after the balun what the curve refers to 50 N.
TEST(FormatTouchstone, ReadsBackToTheCurvesVswr) {
    const SwrCurve curve = SmallCurve();
    // The ratio of 12 makes 50 ohms stand for the curve's 600. The newline in the comment must not
    // leave a bare line "curve", which the loop below would take for data and fail on.
    std::istringstream file(FormatTouchstone(curve, 12, "test\ncurve"));
    std::string line;
    std::size_t row = 0;
    bool option_line = false;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '!') continue;
        if (line[0] == '#') {
            EXPECT_EQ(line, "# MHZ S RI R 50");
            option_line = true;
            continue;
        }
        ASSERT_TRUE(option_line) << "data before the option line";
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        double mhz = 0, re = 0, im = 0;
        ASSERT_TRUE(fields >> mhz >> re >> im) << line;
        ASSERT_LT(row, curve.points.size());
        EXPECT_EQ(mhz, curve.points[row].frequency_mhz);
        const double magnitude = std::hypot(re, im);
        // With 300 - j300 over 600 ohms the magnitude is 0.447, and 1.447 / 0.553 gives 2.618. A
        // magnitude of 1, or just above it from rounding, would divide by zero or turn the result
        // negative.
        const double vswr = magnitude < 1 ? (1 + magnitude) / (1 - magnitude)
                                          : std::numeric_limits<double>::infinity();
        // A magnitude a hair under 1 would read back as a huge but finite VSWR, so the magnitude
        // itself is compared here.
        if (std::isinf(curve.points[row].vswr)) {
            EXPECT_NEAR(magnitude, 1.0, 1e-9);
        } else {
            EXPECT_NEAR(vswr, curve.points[row].vswr, 1e-6) << row;
        }
        ++row;
    }
    // Catches a file that stops short; the check on the row in the loop catches one with too many.
    EXPECT_EQ(row, curve.points.size());
}

}  // namespace
}  // namespace vantor::design
