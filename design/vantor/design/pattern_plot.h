// A pattern's picture (pattern_picture.h) drawn by gnuplot, the command
// line's copy of what the design window's PatternChart draws: the same
// rings, spokes, labels, curve and lines of text, at the same places.
#pragma once

#include <filesystem>
#include <string>

#include "vantor/design/pattern_picture.h"
#include "vantor/design/swr_plot.h"

namespace vantor::design {

// The picture's lines as gnuplot data blocks ("x y" lines, a blank line
// between pieces, two between blocks): the rings, the spokes, the wire,
// the curve, the marks, in that order, each block left out when empty.
std::string PatternGnuplotData(const PatternPicture& picture);

// The script: reads "pattern.dat" and writes "pattern.png" or
// "pattern.svg" in gnuplot's working directory; the labels, the title
// lines over the chart and the notes under it as gnuplot labels.
std::string PatternGnuplotScript(const PatternPicture& picture, PlotFormat format);

// Draws the picture with gnuplot into `destination` (.png or .svg), as
// PlotSwrCurve draws the curve; throws PlotError as it does.
void PlotPattern(const PatternPicture& picture, const std::filesystem::path& destination);

}  // namespace vantor::design
