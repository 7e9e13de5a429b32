/*
 * Checks how a VSWR curve becomes a gnuplot picture, from the choice of format by file name to the
 * finished file. The text tests build a small curve from feed impedances, ask for the script or
 * data and search it for exact fragments, so number formatting and spacing count. The PlotSwrCurve
 * tests write into a scratch folder: one needs the real gnuplot and is skipped without it, the
 * other provokes errors and narrows PATH only after the case that needs gnuplot.
 */
#include "vantor/design/swr_plot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <utility>

#include "impedance_curve.h"
#include "program_environment.h"

namespace vantor::design {
namespace {

using testing_support::FindInPath;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;

// Referred to 600 ohms, the first point has a VSWR of 1 and the 0 ohm point at 28.4 MHz an
// infinite one. The script tests rely on both: the first data line, the gap, the "inf" in the key
// and the y range's top of 10 follow from them.
SwrCurve SmallCurve() {
    const std::vector<testing_support::FeedImpedance> impedances = {{7.1, {600, 0}},
                                                                    {14.2, {1200, 300}},
                                                                    {21.3, {450, -100}},
                                                                    {28.4, {0, 0}},
                                                                    {35.5, {700, 0}}};
    return testing_support::CurveOfImpedances(impedances, 600.0);
}

// Binary mode matters on Windows, where text mode would turn the \r\n inside a PNG signature into
// \n. A file that cannot be opened reads as an empty string, so the caller's check fails without a
// throw.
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
    // The path ends in a separator, so it has no file name to take an extension from.
    EXPECT_EQ(PlotFormatOf("swr.png/"), std::nullopt);
}

TEST(GnuplotQuoted, DoublesQuotesAndFlattensLines) {
    EXPECT_EQ(GnuplotQuoted("swr"), "'swr'");
    EXPECT_EQ(GnuplotQuoted("it's"), "'it''s'");
    // A raw line break would end the gnuplot command inside its string, so each one becomes a
    // blank.
    EXPECT_EQ(GnuplotQuoted("a\nb\rc"), "'a b c'");
    EXPECT_EQ(GnuplotQuoted("\"$(x)\\"), "'\"$(x)\\'");  // nothing else is special
}

TEST(PlotTop, LeavesRoomAndShowsBothLines) {
    const double inf = std::numeric_limits<double>::infinity();
    // The top is a whole number with some room above the curve: 3.8 gives 5, not 4, while 7.6
    // gives 8. It stays at 4 even for 1.2, so that the lines at 2 and 3 are in the frame, and
    // stops at 10 for 40 and infinity.
    const double cases[][2] = {{1.2, 4}, {3.0, 4}, {3.8, 5}, {4.0, 5},
                               {7.6, 8}, {40, 10}, {inf, 10}};
    for (const auto& c : cases) EXPECT_EQ(PlotTop(c[0]), c[1]) << c[0];
}

// The script names only its own files; an infinite VSWR is a gap.
TEST(GnuplotScript, ReadsAndWritesItsOwnFilesOnly) {
    const SwrCurve curve = SmallCurve();
    const std::string script = GnuplotScript(curve, {}, PlotFormat::kSvg, "load 650 ohms");
    EXPECT_NE(script.find("set terminal svg"), std::string::npos);
    EXPECT_NE(script.find("set output 'vswr.svg'\n"), std::string::npos);
    EXPECT_NE(script.find("plot 'vswr.dat'"), std::string::npos);
    EXPECT_NE(script.find("set xrange [7.1:35.5]\n"), std::string::npos);
    EXPECT_NE(script.find("set yrange [1:10]\n"), std::string::npos);
    EXPECT_NE(script.find("set title 'load 650 ohms'\n"), std::string::npos);
    EXPECT_NE(script.find("title 'VSWR (largest inf; "), std::string::npos);  // summary in the key
    // The leading blanks are part of the match, so a change to the script's indentation fails here
    // too.
    EXPECT_NE(script.find("     2 with lines"), std::string::npos);
    EXPECT_NE(script.find("     3 with lines"), std::string::npos);
    EXPECT_NE(GnuplotScript(curve, {}, PlotFormat::kPng, "").find("set output 'vswr.png'\n"),
              std::string::npos);
    const std::string data = GnuplotData(curve);
    // These six characters are the whole first line: 7.1 MHz, and 600 ohms on 600 ohms.
    EXPECT_EQ(data.substr(0, 6), "7.1 1\n");
    EXPECT_NE(data.find("28.4 ?\n"), std::string::npos);
}

// The axes, the key and the bands' entry in the language asked; English
// unless told.
TEST(GnuplotScript, WritesItsWordsInTheLanguageAsked) {
    const SwrCurve curve = SmallCurve();
    // One band inside the curve's range is needed, since the key has no entry for bands when
    // nothing is shaded.
    const std::vector<AmateurBand> bands = {{"20 m", 14.0, 14.35}};
    const std::string english = GnuplotScript(curve, bands, PlotFormat::kSvg, "");
    const std::string french = GnuplotScript(curve, bands, PlotFormat::kSvg, "", Language::kFrench);
    for (const char* words :
         {"set xlabel 'Frequency (MHz)'\n", "set ylabel 'VSWR'\n", "title 'VSWR (largest inf; ",
          " of the range under 2:1, ", "title 'Amateur bands'"})
        EXPECT_NE(english.find(words), std::string::npos) << words;
    for (const char* words : {"set xlabel 'Frequence (MHz)'\n", "set ylabel 'ROS'\n",
                              "title 'ROS (le plus fort infini ; sous 2:1 sur ",
                              " de la gamme, sous 3:1 sur ", "title 'Bandes amateurs'"})
        EXPECT_NE(french.find(words), std::string::npos) << words;
}

// The rectangles the script shades, as (from, to) texts in order.
std::vector<std::pair<std::string, std::string>> ShadedRectangles(const std::string& script) {
    // Captures the frequencies as the script spells them, so "14" and "14.0" would differ. A
    // rectangle written in another form is passed over and shows up as absent from the list.
    static const std::regex rectangle(
        R"(set object \d+ rectangle from ([0-9.]+), graph 0 to ([0-9.]+), graph 1 behind )");
    std::vector<std::pair<std::string, std::string>> found;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), rectangle);
         it != std::sregex_iterator(); ++it)
        found.emplace_back((*it)[1], (*it)[2]);
    return found;
}

// One shaded rectangle per band part, behind the curve over the whole
// height, never beyond the curve's range: a band cut by F or 5F is shaded
// over its part inside only, one outside or only touching an end not at all.
TEST(GnuplotScript, ShadesEachBandPartInsideTheRange) {
    using Rectangles = std::vector<std::pair<std::string, std::string>>;
    const Rectangles region_1_from_7_1 = {
        {"7.1", "7.2"},  {"10.1", "10.15"},  {"14", "14.35"}, {"18.068", "18.168"},
        {"21", "21.45"}, {"24.89", "24.99"}, {"28", "29.7"}};
    struct Row {
        const char* name;
        double low_mhz;
        double high_mhz;
        std::vector<AmateurBand> bands;
        Rectangles shaded;
    };
    // The first two rows expect the same list from bands already cut by BandsInRange and from
    // whole ones, so the script must clamp by itself and leave cut bands alone. In the third, 5 x
    // 5.8 = 29, so the band from 28 to 29.7 ends at 29. In the fourth, the band from 6.9 to 7.1
    // shares a single point with the range and would have no width.
    const Row rows[] = {
        {"the study's parts, F cuts 40 m", 7.1, 35.5, BandsInRange(1, 7.1, 35.5),
         region_1_from_7_1},
        {"whole bands, clamped to the range", 7.1, 35.5, AmateurBands(1), region_1_from_7_1},
        {"5F cuts 10 m",
         5.8,
         29.0,
         AmateurBands(2),
         {{"7", "7.3"},
          {"10.1", "10.15"},
          {"14", "14.35"},
          {"18.068", "18.168"},
          {"21", "21.45"},
          {"24.89", "24.99"},
          {"28", "29"}}},
        {"touching an end or outside",
         7.1,
         35.5,
         {{"below", 6.9, 7.1}, {"above", 35.5, 36.0}, {"far", 50.0, 54.0}},
         {}},
        {"no bands", 7.1, 35.5, {}, {}},
    };
    for (const Row& row : rows) {
        // Two points are enough, as the curve's ends set the range.
        const SwrCurve curve = testing_support::CurveOfImpedances(
            {{row.low_mhz, {600, 0}}, {row.high_mhz, {700, 0}}}, 600.0);
        const std::string script = GnuplotScript(curve, row.bands, PlotFormat::kPng, "t");
        EXPECT_EQ(ShadedRectangles(script), row.shaded) << row.name;
        // The key names the shading only when there is some.
        EXPECT_EQ(script.find("title 'Amateur bands'") != std::string::npos, !row.shaded.empty())
            << row.name;
        // Drawn before the curve, so behind it.
        if (!row.shaded.empty()) {
            // The blank after the 1 keeps object 10 and up from matching. Without an object 1,
            // find returns npos, the largest value, and the check fails.
            EXPECT_LT(script.find("set object 1 "), script.find("plot ")) << row.name;
        }
    }
}

// The picture lands at the user's path, whatever its characters, through a
// copy: the name never reaches gnuplot's script.
TEST(PlotSwrCurve, WritesThePictureWhereAsked) {
    if (!FindInPath("gnuplot")) GTEST_SKIP() << "gnuplot is not installed";
    const ScratchDirectory scratch;
    const std::filesystem::path png = scratch.Path() / "it's a \"plot\"; rm -rf x.png";
    const std::filesystem::path svg = scratch.Path() / "swr $(x).SVG";
    {
        // The inner scope closes the stream, so the old text is on disk before the plot replaces
        // it.
        std::ofstream old(png);
        old << "an older file";
    }
    // With the bands' shading, so that gnuplot reads that part too.
    PlotSwrCurve(SmallCurve(), BandsInRange(1, 7.1, 35.5), "title with ' quote", png);
    PlotSwrCurve(SmallCurve(), BandsInRange(2, 7.1, 35.5), "svg", svg);
    EXPECT_EQ(ReadFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(ReadFile(svg).find("<svg"), std::string::npos);
}

TEST(PlotSwrCurve, SaysWhatWentWrong) {
    const ScratchDirectory scratch;
    EXPECT_THROW(PlotSwrCurve(SmallCurve(), {}, "", scratch.Path() / "swr.jpg"), PlotError);
    // Without gnuplot the plot would fail for another reason, the one checked last.
    if (FindInPath("gnuplot")) {
        try {
            PlotSwrCurve(SmallCurve(), {}, "", scratch.Path() / "no such dir" / "swr.png");
            FAIL() << "no error";
        } catch (const PlotError& e) {
            // Searching back from position 0 tests the prefix alone.
            EXPECT_EQ(std::string(e.what()).rfind("cannot write ", 0), 0u) << e.what();
        }
    }
    // From here PATH holds just the scratch folder, which has no gnuplot in it.
    const ScopedVariable path("PATH", scratch.Path().string());
    try {
        PlotSwrCurve(SmallCurve(), {}, "", scratch.Path() / "swr.png");
        FAIL() << "no error";
    } catch (const PlotError& e) {
        // No Debian package named on Windows, where gnuplot is the user's to install.
#ifdef _WIN32
        EXPECT_STREQ(e.what(),
                     "gnuplot.exe was found neither beside this program nor in PATH (install "
                     "gnuplot for Windows and put its bin folder in PATH)");
#else
        EXPECT_STREQ(e.what(), "gnuplot was not found in PATH (Debian package gnuplot-nox)");
#endif
    }
}

}  // namespace
}  // namespace vantor::design
