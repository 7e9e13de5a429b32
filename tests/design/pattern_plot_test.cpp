#include "vantor/design/pattern_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "program_environment.h"
#include "vantor/design/process.h"

namespace vantor::design {
namespace {

using testing_support::FindInPath;

std::vector<CutPoint> Lobe(double last, double step) {
    std::vector<CutPoint> points;
    for (double angle = 0; angle <= last; angle += step)
        points.push_back({angle, -3 - 12 * std::pow(std::sin(angle * 3.14159265 / 180), 2)});
    return points;
}

TEST(PatternPlot, FloorsNullsAtTheCentreAndClosesTheAzimuth) {
    const std::vector<CutPoint> points = {{0, -2.5}, {90, -999.99}, {180, -61.0}, {270, -7.25}};
    EXPECT_EQ(PatternOuterRing(points), 0);
    EXPECT_EQ(PatternOuterRing({{0, 6.1}}), 10);
    EXPECT_EQ(PatternOuterRing({{0, -10.0}}), -10);
    EXPECT_EQ(PatternGnuplotData(PatternCut::kAzimuth, points),
              "0 -2.5\n90 -40\n180 -40\n270 -7.25\n360 -2.5\n");
    EXPECT_EQ(PatternGnuplotData(PatternCut::kElevation, {{0, -2.5}, {90, -3.0}}),
              "0 -2.5\n90 -3\n");
}

TEST(PatternPlot, ScriptsAHalfOrAWholeCircle) {
    const std::string elevation =
        PatternGnuplotScript(PatternCut::kElevation, Lobe(180, 5), PlotFormat::kSvg, "it's 40 m");
    EXPECT_NE(elevation.find("set title 'it''s 40 m' offset"), std::string::npos);
    EXPECT_NE(elevation.find("set trange [0:180]"), std::string::npos);
    EXPECT_NE(elevation.find("set rrange [-40:0]"), std::string::npos);
    EXPECT_NE(elevation.find("set yrange [0:40]"), std::string::npos);
    EXPECT_NE(elevation.find("set output 'pattern.svg'"), std::string::npos);
    const std::string azimuth =
        PatternGnuplotScript(PatternCut::kAzimuth, Lobe(355, 5), PlotFormat::kPng, "20 m");
    EXPECT_NE(azimuth.find("set trange [0:360]"), std::string::npos);
    EXPECT_NE(azimuth.find("set yrange [-40:40]"), std::string::npos);
    EXPECT_NE(azimuth.find("set output 'pattern.png'"), std::string::npos);
}

// gnuplot takes both scripts without a word and draws a picture of the
// size asked, 800 x 540 for the half circle, 800 x 800 for the whole one,
// with its title.
TEST(PatternPlot, GnuplotDrawsBothCuts) {
    if (!FindInPath("gnuplot")) GTEST_SKIP() << "gnuplot is not installed";
    struct Row {
        PatternCut cut;
        double last;
        unsigned height;
    };
    for (const Row& row :
         {Row{PatternCut::kElevation, 180, 540}, Row{PatternCut::kAzimuth, 355, 800}}) {
        const TempDirectory directory;
        const std::vector<CutPoint> points = Lobe(row.last, 5);
        directory.Write("pattern.dat", PatternGnuplotData(row.cut, points));
        directory.Write("plot.gp", PatternGnuplotScript(row.cut, points, PlotFormat::kPng, "t"));
        const ProgramEnd end =
            RunProgram({{"gnuplot"}, directory.Path(), "plot.gp", "console.txt", "errors.txt"});
        ASSERT_EQ(end.exit_status, 0);
        EXPECT_EQ(directory.Read("errors.txt"), "");
        const std::string png = directory.Read("pattern.png");
        ASSERT_GT(png.size(), 24u);
        const auto be32 = [&](std::size_t at) {
            unsigned value = 0;
            for (std::size_t i = 0; i < 4; ++i)
                value = value << 8 | static_cast<unsigned char>(png[at + i]);
            return value;
        };
        EXPECT_EQ(be32(16), 800u);  // IHDR width
        EXPECT_EQ(be32(20), row.height);
        // The title is drawn, not pushed off the picture by the spokes' labels.
        directory.Write("svg.gp", PatternGnuplotScript(row.cut, points, PlotFormat::kSvg,
                                                       "a title over the cut"));
        ASSERT_EQ(RunProgram({{"gnuplot"}, directory.Path(), "svg.gp", "console.txt", "errors.txt"})
                      .exit_status,
                  0);
        EXPECT_NE(directory.Read("pattern.svg").find("a title over the cut"), std::string::npos)
            << (row.cut == PatternCut::kAzimuth ? "azimuth" : "elevation");
        if (const char* keep = std::getenv("VANTOR_KEEP_PATTERN_PLOTS"))
            std::ofstream(
                std::string(keep) + (row.cut == PatternCut::kAzimuth ? "/az.png" : "/el.png"),
                std::ios::binary)
                << png;
    }
}

}  // namespace
}  // namespace vantor::design
