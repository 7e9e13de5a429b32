// A pattern's cut as a gnuplot polar chart, the command line's picture of
// what the design window draws (PatternChart): rings every 10 dB down to
// 40 dB under the outer one, spokes every 30 degrees.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "vantor/design/pattern_figures.h"
#include "vantor/design/swr_plot.h"

namespace vantor::design {

enum class PatternCut {
    kElevation,  // 0 to 180 degrees: a half circle over the ground line
    kAzimuth,    // 0 to 360 degrees, counter-clockwise from the tall mast's side
};

// "angle gain" lines, the gains floored 40 dB under the outer ring so that
// nulls sit at the centre; the azimuth cut closes its circle.
std::string PatternGnuplotData(PatternCut cut, const std::vector<CutPoint>& points);

// The script: reads "pattern.dat" and writes "pattern.png" or
// "pattern.svg" in gnuplot's working directory.
std::string PatternGnuplotScript(PatternCut cut, const std::vector<CutPoint>& points,
                                 PlotFormat format, const std::string& title);

// Draws the cut with gnuplot into `destination` (.png or .svg), as
// PlotSwrCurve draws the curve; throws PlotError as it does.
void PlotPatternCut(PatternCut cut, const std::vector<CutPoint>& points, const std::string& title,
                    const std::filesystem::path& destination);

}  // namespace vantor::design
