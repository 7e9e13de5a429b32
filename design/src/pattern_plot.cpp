#include "vantor/design/pattern_plot.h"

#include <algorithm>
#include <cmath>

#include "vantor/design/curve_style.h"
#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

constexpr int kSpokeStepDeg = 30;
constexpr int kDataDigits = 6;

std::string Number(double value) { return FormatPlain(value, kDataDigits); }

}  // namespace

std::string PatternGnuplotData(PatternCut cut, const std::vector<CutPoint>& points) {
    const double floor = PatternOuterRing(points) - kPatternRangeDb;
    std::string data;
    const auto line = [&](const CutPoint& point) {
        data += Number(point.angle_deg) + ' ' + Number(std::max(floor, point.gain_dbi)) + '\n';
    };
    for (const CutPoint& point : points) line(point);
    if (cut == PatternCut::kAzimuth && !points.empty()) line({360.0, points.front().gain_dbi});
    return data;
}

std::string PatternGnuplotScript(PatternCut cut, const std::vector<CutPoint>& points,
                                 PlotFormat format, const std::string& title) {
    const double outer = PatternOuterRing(points);
    const bool elevation = cut == PatternCut::kElevation;
    const std::string picture = format == PlotFormat::kPng ? "pattern.png" : "pattern.svg";
    const std::string terminal = format == PlotFormat::kPng ? "set terminal pngcairo size 800,"
                                                            : "set terminal svg size 800,";
    const CurveStyle& style = kVswrCurveStyle;
    return terminal + (elevation ? "540" : "800") +
           " font 'sans,11'\n"
           "set output " +
           GnuplotQuoted(picture) + "\nset title " + GnuplotQuoted(title) + " offset 0,0.5" +
           "\n"
           // Room for the spokes' labels beside the circle and the title over
           // it: with less, gnuplot leaves the whole circle's title out.
           "set lmargin 6\n"
           "set rmargin 6\n"
           "set tmargin 6\n"
           "set polar\n"
           "set angles degrees\n"
           "set size ratio -1\n"
           "unset border\n"
           "unset xtics\n"
           "unset ytics\n"
           "unset raxis\n"
           "set rrange [" +
           Number(outer - kPatternRangeDb) + ":" + Number(outer) +
           "]\n"
           "set rtics " +
           Number(kPatternRingStepDb) +
           " format '%g dBi'\n"
           "set ttics 0," +
           std::to_string(kSpokeStepDeg) + (elevation ? ",180" : ",330") +
           "\n"
           "set grid polar " +
           std::to_string(kSpokeStepDeg) +
           "\n"
           "set trange [0:" +
           (elevation ? "180" : "360") + "]\n" +
           // The radius drawn is the gain over the centre's: 0 to 40.
           "set xrange [-" + Number(kPatternRangeDb) + ":" + Number(kPatternRangeDb) +
           "]\nset yrange [" + (elevation ? "0" : "-" + Number(kPatternRangeDb)) + ":" +
           Number(kPatternRangeDb) + "]\n" +
           "unset key\n"
           "plot 'pattern.dat' using 1:2 with lines linewidth " +
           FormatPlain(style.width + 0.5, 3) + " linecolor rgb '" + HexColour(style.colour) +
           "'\n"
           "set output\n";
}

void PlotPatternCut(PatternCut cut, const std::vector<CutPoint>& points, const std::string& title,
                    const std::filesystem::path& destination) {
    const std::optional<PlotFormat> format = PlotFormatOf(destination);
    if (!format) throw PlotError("the plot's file name must end in .png or .svg");
    RunGnuplot(PatternGnuplotScript(cut, points, *format, title), "pattern.dat",
               PatternGnuplotData(cut, points),
               *format == PlotFormat::kPng ? "pattern.png" : "pattern.svg", destination);
}

}  // namespace vantor::design
