#include "vantor/design/swr_plot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "impedance_curve.h"
#include "program_environment.h"

namespace vantor::design {
namespace {

using testing_support::FindInPath;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;

SwrCurve SmallCurve() {
    const std::vector<testing_support::FeedImpedance> impedances = {{7.1, {600, 0}},
                                                                    {14.2, {1200, 300}},
                                                                    {21.3, {450, -100}},
                                                                    {28.4, {0, 0}},
                                                                    {35.5, {700, 0}}};
    return testing_support::CurveOfImpedances(impedances, 600.0);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(PlotFormatOf, GoesByTheExtension) {
    EXPECT_EQ(PlotFormatOf("swr.png"), PlotFormat::kPng);
    EXPECT_EQ(PlotFormatOf("dir.d/Swr.PNG"), PlotFormat::kPng);
    EXPECT_EQ(PlotFormatOf("swr.svg"), PlotFormat::kSvg);
    EXPECT_EQ(PlotFormatOf("swr.jpg"), std::nullopt);
    EXPECT_EQ(PlotFormatOf("png"), std::nullopt);
    EXPECT_EQ(PlotFormatOf("swr.png/"), std::nullopt);
}

TEST(GnuplotQuoted, DoublesQuotesAndFlattensLines) {
    EXPECT_EQ(GnuplotQuoted("swr"), "'swr'");
    EXPECT_EQ(GnuplotQuoted("it's"), "'it''s'");
    EXPECT_EQ(GnuplotQuoted("a\nb\rc"), "'a b c'");
    EXPECT_EQ(GnuplotQuoted("\"$(x)\\"), "'\"$(x)\\'");  // nothing else is special
}

TEST(PlotTop, LeavesRoomAndShowsBothLines) {
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[][2] = {{1.2, 4}, {3.0, 4}, {3.8, 5}, {4.0, 5},
                               {7.6, 8}, {40, 10}, {inf, 10}};
    for (const auto& c : cases) EXPECT_EQ(PlotTop(c[0]), c[1]) << c[0];
}

// The script names only its own files; an infinite VSWR is a gap.
TEST(GnuplotScript, ReadsAndWritesItsOwnFilesOnly) {
    const SwrCurve curve = SmallCurve();
    const std::string script = GnuplotScript(curve, PlotFormat::kSvg, "load 650 ohms");
    EXPECT_NE(script.find("set terminal svg"), std::string::npos);
    EXPECT_NE(script.find("set output 'vswr.svg'\n"), std::string::npos);
    EXPECT_NE(script.find("plot 'vswr.dat'"), std::string::npos);
    EXPECT_NE(script.find("set xrange [7.1:35.5]\n"), std::string::npos);
    EXPECT_NE(script.find("set yrange [1:10]\n"), std::string::npos);
    EXPECT_NE(script.find("set title 'load 650 ohms'\n"), std::string::npos);
    EXPECT_NE(script.find("title 'VSWR (largest inf; "), std::string::npos);  // summary in the key
    EXPECT_NE(script.find("     2 with lines"), std::string::npos);
    EXPECT_NE(script.find("     3 with lines"), std::string::npos);
    EXPECT_NE(GnuplotScript(curve, PlotFormat::kPng, "").find("set output 'vswr.png'\n"),
              std::string::npos);
    const std::string data = GnuplotData(curve);
    EXPECT_EQ(data.substr(0, 6), "7.1 1\n");
    EXPECT_NE(data.find("28.4 ?\n"), std::string::npos);
}

// The picture lands at the user's path, whatever its characters, through a
// copy: the name never reaches gnuplot's script.
TEST(PlotSwrCurve, WritesThePictureWhereAsked) {
    if (!FindInPath("gnuplot")) GTEST_SKIP() << "gnuplot is not installed";
    const ScratchDirectory scratch;
    const std::filesystem::path png = scratch.Path() / "it's a \"plot\"; rm -rf x.png";
    const std::filesystem::path svg = scratch.Path() / "swr $(x).SVG";
    {
        std::ofstream old(png);
        old << "an older file";
    }
    PlotSwrCurve(SmallCurve(), "title with ' quote", png);
    PlotSwrCurve(SmallCurve(), "svg", svg);
    EXPECT_EQ(ReadFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(ReadFile(svg).find("<svg"), std::string::npos);
}

TEST(PlotSwrCurve, SaysWhatWentWrong) {
    const ScratchDirectory scratch;
    EXPECT_THROW(PlotSwrCurve(SmallCurve(), "", scratch.Path() / "swr.jpg"), PlotError);
    if (FindInPath("gnuplot")) {
        try {
            PlotSwrCurve(SmallCurve(), "", scratch.Path() / "no such dir" / "swr.png");
            FAIL() << "no error";
        } catch (const PlotError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cannot write ", 0), 0u) << e.what();
        }
    }
    const ScopedVariable path("PATH", scratch.Path().string());
    try {
        PlotSwrCurve(SmallCurve(), "", scratch.Path() / "swr.png");
        FAIL() << "no error";
    } catch (const PlotError& e) {
        EXPECT_STREQ(e.what(), "gnuplot was not found in PATH (Debian package gnuplot-nox)");
    }
}

}  // namespace
}  // namespace vantor::design
