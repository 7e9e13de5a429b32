/*
 * Turns a finished PatternPicture, whose outer ring has radius 1, into a gnuplot script and its
 * data, and has gnuplot draw them to a PNG or SVG. Blocks is the shared source: the data text and
 * the script's plot command both walk its list, so a block's position is its gnuplot index in
 * both. PlotPattern picks the format from the destination's name and hands both texts to
 * RunGnuplot under the file names the script mentions.
 */
#include "vantor/design/pattern_plot.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "vantor/design/curve_style.h"
#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

constexpr int kDataDigits = 6;
// One text line's height, in the picture's units (the outer ring's radius
// is 1).
constexpr double kLine = 0.1;
constexpr int kPixelsWide = 800;
// A ring drawn as a polygon of one-degree sides.
constexpr int kRingSteps = 360;

constexpr Rgb kGridColour{0xa0a0a0};
constexpr Rgb kWireColour{0x404040};

std::string Number(double value) { return FormatPlain(value, kDataDigits); }

// One data row, "x y"; consecutive rows are joined when drawn with lines.
std::string Line(PicturePoint p) { return Number(p.x) + ' ' + Number(p.y) + '\n'; }

// One data set of the plot: its rows, and the text that follows "with" in the plot command.
struct Block {
    std::string data;
    std::string style;
};

// The blocks in PatternGnuplotData's order, with how each is drawn.
std::vector<Block> Blocks(const PatternPicture& picture) {
    std::vector<Block> blocks;
    std::string rings;
    // Half a picture stops at 180 degrees. The loop includes its last step, so a full ring has 361
    // rows and closes on its first point, and a half one has 181.
    const int steps = picture.half ? kRingSteps / 2 : kRingSteps;
    for (const double r : picture.rings) {
        for (int i = 0; i <= steps; ++i) {
            const double a = 2 * std::numbers::pi * i / kRingSteps;
            rings += Line({r * std::cos(a), r * std::sin(a)});
        }
        // A single blank line lifts the pen between rings but stays within the same data set; it
        // takes two to start the next index.
        rings += '\n';
    }
    blocks.push_back({rings, "lines dashtype 3 linecolor rgb '" + HexColour(kGridColour) + "'"});
    std::string spokes;
    for (const PictureLine& spoke : picture.spokes)
        spokes += Line(spoke.from) + Line(spoke.to) + '\n';
    blocks.push_back({spokes, "lines dashtype 3 linecolor rgb '" + HexColour(kGridColour) + "'"});
    std::string wire;
    for (const PictureLine& line : picture.wire) wire += Line(line.from) + Line(line.to) + '\n';
    blocks.push_back({wire, "lines linewidth 1.5 linecolor rgb '" + HexColour(kWireColour) + "'"});
    std::string curve;
    for (const PicturePoint& p : picture.curve) curve += Line(p);
    // The pattern borrows the VSWR curve's colour and width, drawn half a unit wider; the marks
    // share the colour.
    const CurveStyle& style = kVswrCurveStyle;
    blocks.push_back({curve, "lines linewidth " + FormatPlain(style.width + 0.5, 3) +
                                 " linecolor rgb '" + HexColour(style.colour) + "'"});
    std::string marks;
    for (const PictureText& mark : picture.marks) marks += Line(mark.at);
    blocks.push_back({marks, "points pointtype 7 pointsize 1.2 linecolor rgb '" +
                                 HexColour(style.colour) + "'"});
    // An empty block would put no data set in the file and shift the indices after it. An
    // elevation picture has no wire, for instance, so its curve is index 2 instead of 3.
    std::erase_if(blocks, [](const Block& b) { return b.data.empty(); });
    return blocks;
}

std::string Placed(PictureText::Anchor anchor) {
    switch (anchor) {
        case PictureText::Anchor::kLeft:
            return "left";
        case PictureText::Anchor::kRight:
            return "right";
        case PictureText::Anchor::kCentre:
            break;
    }
    return "center";
}

// `noenhanced` keeps gnuplot from reading characters such as _ and ^ as markup, and `front` puts
// the text over the curves. `extra` must begin with its own space.
std::string Label(const std::string& text, PicturePoint at, const std::string& placed,
                  const std::string& extra = "") {
    return "set label " + GnuplotQuoted(text) + " at " + Number(at.x) + "," + Number(at.y) + " " +
           placed + extra + " noenhanced front\n";
}

}  // namespace

std::string PatternGnuplotData(const PatternPicture& picture) {
    std::string data;
    // Each block's last row already ends its line, so these two newlines make the two blank lines
    // that separate gnuplot's indexed data sets.
    for (const Block& block : Blocks(picture)) data += block.data + "\n\n";
    return data;
}

std::string PatternGnuplotScript(const PatternPicture& picture, PlotFormat format) {
    // The chart's frame: the title's lines over the circle, the notes under it.
    const double top = kFrameTop + kLine * double(picture.title.size()) + kLine / 2;
    const double under = -picture.bottom;
    // One line of room per note and half a line to spare: a bottom of -0.3 with three notes gives
    // -0.65.
    const double bottom = picture.bottom - kLine * double(picture.notes.size()) - kLine / 2;
    // Square units: the height in pixels follows the width's scale, rounded
    // to a whole pixel.
    const long pixels_high = std::lround(kPixelsWide * (top - bottom) / (2 * kFrameHalfWidth));
    const bool png = format == PlotFormat::kPng;
    // The zero margins make the plot area fill the canvas. Without them the pixel height worked
    // out above would no longer keep the circles round.
    std::string script = std::string(png ? "set terminal pngcairo" : "set terminal svg") +
                         " size " + std::to_string(kPixelsWide) + "," +
                         std::to_string(pixels_high) + " font 'sans,11'\n" + "set output " +
                         GnuplotQuoted(png ? "pattern.png" : "pattern.svg") +
                         "\n"
                         "unset border\nunset xtics\nunset ytics\nunset key\n"
                         "set margins 0,0,0,0\n"
                         "set xrange [" +
                         Number(-kFrameHalfWidth) + ":" + Number(kFrameHalfWidth) +
                         "]\nset yrange [" + Number(bottom) + ":" + Number(top) + "]\n";
    // The lines step down from the frame's top, the first one a full line below it.
    for (std::size_t i = 0; i < picture.title.size(); ++i)
        script += Label(picture.title[i], {0, top - kLine * double(i + 1)}, "center");
    for (std::size_t i = 0; i < picture.notes.size(); ++i)
        script += Label(picture.notes[i],
                        {-kFrameHalfWidth + kLine, -under - kLine * double(i + 1)}, "left");
    for (const PictureText& label : picture.labels)
        script += Label(label.text, label.at, Placed(label.anchor));
    // The offset, in character units, moves a mark's text up and to the right, clear of its dot.
    for (const PictureText& mark : picture.marks)
        script += Label(mark.text, mark.at, Placed(mark.anchor), " offset 1,0.6");
    const std::vector<Block> blocks = Blocks(picture);
    script += "plot ";
    for (std::size_t i = 0; i < blocks.size(); ++i)
        script += std::string(i ? ", " : "") + "'pattern.dat' index " + std::to_string(i) +
                  " using 1:2 with " + blocks[i].style;
    // The bare "set output" closes the picture file, so that it is complete once the script ends.
    return script + "\nset output\n";
}

// The name is checked before gnuplot starts, so an unsuitable ending throws PlotError with nothing
// run.
void PlotPattern(const PatternPicture& picture, const std::filesystem::path& destination) {
    const std::optional<PlotFormat> format = PlotFormatOf(destination);
    if (!format) throw PlotError("the plot's file name must end in .png or .svg");
    RunGnuplot(PatternGnuplotScript(picture, *format), "pattern.dat", PatternGnuplotData(picture),
               *format == PlotFormat::kPng ? "pattern.png" : "pattern.svg", destination);
}

}  // namespace vantor::design
