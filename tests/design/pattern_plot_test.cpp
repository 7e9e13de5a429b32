/*
 * Draws made-up antenna pattern cuts as pictures, turns each picture into a gnuplot data file and
 * a script, and checks both texts. The two texts belong together: the script names the data's
 * blocks by index, so both must come from the same picture. The first tests compare strings alone;
 * the last one hands the files to an installed gnuplot and looks into the PNG and SVG it writes.
 */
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

// A smooth curve with known values: -3 at 0 and 180 degrees, -6 at 30, -15 at 90. The end is
// included, so Lobe(180, 5) has 37 points; whole steps of 5 add up exactly in a double, so the
// last one is not lost to rounding.
std::vector<CutPoint> Lobe(double last, double step) {
    std::vector<CutPoint> points;
    for (double angle = 0; angle <= last; angle += step)
        points.push_back({angle, -3 - 12 * std::pow(std::sin(angle * 3.14159265 / 180), 2)});
    return points;
}

const PatternSetting kForty{"40 m", 7.1, "average ground", 30};

PatternFigures Peak() {
    PatternFigures figures{};
    figures.peak_dbi = 5.5;
    figures.peak_elevation_deg = 80;
    figures.peak_azimuth_deg = 90;
    return figures;
}

PatternPicture Elevation(Language language = Language::kEnglish) {
    return ElevationPicture(ElevationPlane::kAcrossWire, Lobe(180, 5), Peak(), kForty, language);
}

// The full circle stops at 355 (72 points), so the input does not repeat its first direction as
// 360.
PatternPicture Azimuth(Language language = Language::kEnglish) {
    return AzimuthPicture(Lobe(355, 5), 20, Peak(), kForty, language);
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Every piece of the picture reaches the data, a block for each kind, and
// a kind the picture lacks (the elevation cut's wire) leaves no empty block.
TEST(PatternPlot, WritesOneDataBlockForEachKindOfLine) {
    PatternPicture picture{};
    picture.half = false;
    picture.spokes = {{{0, 0}, {0, 1}}, {{0, 0}, {1, 0}}};
    picture.curve = {{0, 0.5}, {0.25, 0}, {0, 0.5}};
    picture.marks = {{{0.5, 0.5}, "1 dBi", PictureText::Anchor::kLeft}};
    // To gnuplot one blank line breaks a line and two start the next index. Each spoke therefore
    // ends with one blank line and each block with two more, which puts three after the last
    // spoke.
    EXPECT_EQ(PatternGnuplotData(picture),
              "0 0\n0 1\n\n0 0\n1 0\n\n\n\n"
              "0 0.5\n0.25 0\n0 0.5\n\n\n"
              "0.5 0.5\n\n\n");
    const std::string script = PatternGnuplotScript(picture, PlotFormat::kSvg);
    // With no rings in this picture the spokes are index 0, the curve 1 and the marks 2; a block
    // written for the missing rings would shift them all.
    EXPECT_EQ(Count(script, "'pattern.dat' index"), 3u);
    EXPECT_NE(script.find("index 2 using 1:2 with points"), std::string::npos);
    // Rings, spokes, curve and marks.
    EXPECT_EQ(Count(PatternGnuplotScript(Elevation(), PlotFormat::kSvg), "'pattern.dat' index"),
              4u);
}

// The title's lines, the notes, the rings' and spokes' labels and the
// marks' gains are all gnuplot labels, taken literally.
TEST(PatternPlot, ScriptsEveryLabelOfThePicture) {
    for (const PatternPicture& picture : {Elevation(), Azimuth(), Elevation(Language::kFrench)}) {
        const std::string script = PatternGnuplotScript(picture, PlotFormat::kSvg);
        for (const std::string& line : picture.title)
            EXPECT_NE(script.find("set label " + GnuplotQuoted(line) + " at 0,"), std::string::npos)
                << line;
        for (const std::string& line : picture.notes)
            EXPECT_NE(script.find("set label " + GnuplotQuoted(line)), std::string::npos) << line;
        // The exact sum also catches a label written twice or one the picture does not have.
        EXPECT_EQ(Count(script, "set label"), picture.title.size() + picture.notes.size() +
                                                  picture.labels.size() + picture.marks.size());
        EXPECT_EQ(Count(script, "set label"), Count(script, "noenhanced front\n"));
        EXPECT_NE(script.find("set output 'pattern.svg'"), std::string::npos);
    }
    const std::string azimuth = PatternGnuplotScript(Azimuth(), PlotFormat::kPng);
    // Azimuth 0 points up, and 1.07 puts its label just outside the circle of radius 1.
    EXPECT_NE(azimuth.find("set label '0 tall mast' at 0,1.07 center"), std::string::npos);
    EXPECT_NE(azimuth.find("set label '+10' at 1,-1.2 center"), std::string::npos);
    EXPECT_NE(azimuth.find("set output 'pattern.png'"), std::string::npos);
}

// gnuplot takes both scripts without a word and draws a picture 800 wide,
// lower for the half circle, with its title, labels and notes.
TEST(PatternPlot, GnuplotDrawsBothCuts) {
    if (!FindInPath("gnuplot")) GTEST_SKIP() << "gnuplot is not installed";
    struct Row {
        PatternPicture picture;
        const char* name;
        unsigned height;
    };
    for (const Row& row : {Row{Elevation(), "el", 579}, Row{Azimuth(), "az", 861},
                           Row{Azimuth(Language::kFrench), "az-fr", 861}}) {
        SCOPED_TRACE(row.name);
        const TempDirectory directory;
        directory.Write("pattern.dat", PatternGnuplotData(row.picture));
        directory.Write("plot.gp", PatternGnuplotScript(row.picture, PlotFormat::kPng));
        // The script goes in as standard input, and gnuplot runs inside the directory because the
        // script names pattern.dat and its output file without a path.
        const ProgramEnd end =
            RunProgram({{"gnuplot"}, directory.Path(), "plot.gp", "console.txt", "errors.txt"});
        ASSERT_EQ(end.exit_status, 0);
        // gnuplot can warn and still exit with 0, so its error output must be empty as well.
        EXPECT_EQ(directory.Read("errors.txt"), "");
        const std::string png = directory.Read("pattern.png");
        // Width and height fill bytes 16 to 23 of a PNG, so a shorter file must end the test
        // before they are read.
        ASSERT_GT(png.size(), 24u);
        // PNG numbers have their high byte first: 00 00 03 20 is 3 * 256 + 32 = 800. The cast
        // keeps a byte of 0x80 or more from turning negative where char is signed.
        const auto be32 = [&](std::size_t at) {
            unsigned value = 0;
            for (std::size_t i = 0; i < 4; ++i)
                value = value << 8 | static_cast<unsigned char>(png[at + i]);
            return value;
        };
        EXPECT_EQ(be32(16), 800u);  // IHDR width
        EXPECT_EQ(be32(20), row.height);
        directory.Write("svg.gp", PatternGnuplotScript(row.picture, PlotFormat::kSvg));
        ASSERT_EQ(RunProgram({{"gnuplot"}, directory.Path(), "svg.gp", "console.txt", "errors.txt"})
                      .exit_status,
                  0);
        const std::string svg = directory.Read("pattern.svg");
        for (const std::string& line : row.picture.title)
            EXPECT_NE(svg.find(line), std::string::npos) << line;
        for (const std::string& line : row.picture.notes)
            EXPECT_NE(svg.find(line), std::string::npos) << line;
        // The brackets make the label the whole text of an element; a bare "0" would match almost
        // any coordinate.
        for (const PictureText& label : row.picture.labels)
            EXPECT_NE(svg.find(">" + label.text + "<"), std::string::npos) << label.text;
        // For looking at the pictures by eye: with the variable set to an existing folder, each
        // PNG is copied there, the first as el.png.
        if (const char* keep = std::getenv("VANTOR_KEEP_PATTERN_PLOTS"))
            std::ofstream(std::string(keep) + "/" + row.name + ".png", std::ios::binary) << png;
    }
}

}  // namespace
}  // namespace vantor::design
