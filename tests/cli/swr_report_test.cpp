#include "swr_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "impedance_curve.h"

namespace vantor::cli {
namespace {

using namespace vantor::design;

const std::vector<testing_support::FeedImpedance> kImpedances = {
    {7.1, {600, 0}},
    {14.2, {1200, 0}},
    {21.3, {300, -300}},
};

// The same impedances referred to each balun: 600, 450 and 300 ohms.
TEST(CurveOfImpedances, RefersToTheBalunsImpedance) {
    struct Row {
        int load;
        double vswr[3];
    };
    const Row rows[] = {
        {650, {1.0, 2.0, 2.6180339887498949}},
        {500, {600.0 / 450, 1200.0 / 450, 2.420132881566025}},
        {390, {2.0, 4.0, 2.6180339887498949}},
    };
    for (const Row& row : rows) {
        const SwrCurve curve = testing_support::CurveOfImpedances(
            kImpedances, design::kCableOhms * FindLoadChoice(row.load)->balun_ratio);
        ASSERT_EQ(curve.points.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(curve.points[i].frequency_mhz, kImpedances[i].frequency_mhz);
            EXPECT_NEAR(curve.points[i].vswr, row.vswr[i], 1e-12) << row.load << " " << i;
        }
        EXPECT_NEAR(curve.summary.largest, std::max({row.vswr[0], row.vswr[1], row.vswr[2]}),
                    1e-12);
    }
}

TEST(FormatSwrReport, PrintsHeadingTableAndSummary) {
    const SwrCurve curve = testing_support::CurveOfImpedances(kImpedances, 600.0);
    const SwrHeading heading{7.1, 35.5, {650, 12}, 0.001, "average ground", ""};
    EXPECT_EQ(FormatSwrReport(heading, curve),
              "VSWR of the Vantor antenna from 7.100 to 35.500 MHz\n"
              "Load 650 ohms, balun 12:1: VSWR referred to 600 ohms\n"
              "NEC-2 model (nec2c): average ground, copper wire of 1 mm radius\n"
              "\n"
              "       MHz     R ohms     X ohms    VSWR\n"
              "     7.100      600.0       +0.0    1.00\n"
              "    14.200     1200.0       +0.0    2.00\n"
              "    21.300      300.0     -300.0    2.62\n"
              "\n"
              "Largest VSWR: 2.62 at 21.300 MHz\n"
              "Under 2:1: 50.0 % of the range\n"
              "Under 3:1: 100.0 % of the range\n");
}

TEST(FormatSwrReport, WritesAnInfiniteVswrAsInf) {
    const std::vector<testing_support::FeedImpedance> shorted = {{7.1, {0, 0}}, {8.0, {600, 0}}};
    const SwrCurve curve = testing_support::CurveOfImpedances(shorted, 600.0);
    const std::string report =
        FormatSwrReport({7.1, 8.0, {650, 12}, 0.001, "free space", ""}, curve);
    EXPECT_NE(report.find("     7.100        0.0       +0.0     inf\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Largest VSWR: inf at 7.100 MHz\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace vantor::cli
