#include "vantor/design/exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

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

// Read back as analyser software reads it, S11 gives the curve's VSWR: the
// file refers to 50 ohms after the balun what the curve refers to 50 N.
TEST(FormatTouchstone, ReadsBackToTheCurvesVswr) {
    const SwrCurve curve = SmallCurve();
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
        const double vswr = magnitude < 1 ? (1 + magnitude) / (1 - magnitude)
                                          : std::numeric_limits<double>::infinity();
        if (std::isinf(curve.points[row].vswr)) {
            EXPECT_NEAR(magnitude, 1.0, 1e-9);
        } else {
            EXPECT_NEAR(vswr, curve.points[row].vswr, 1e-6) << row;
        }
        ++row;
    }
    EXPECT_EQ(row, curve.points.size());
}

}  // namespace
}  // namespace vantor::design
