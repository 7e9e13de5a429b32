// Drawing the VSWR curve with gnuplot, beside the other outputs (CSV,
// Touchstone), for any front end; no Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/design/bands.h"
#include "vantor/design/figures.h"
#include "vantor/design/swr_curve.h"
#include "vantor/design/wording.h"

namespace vantor::design {

// gnuplot is missing or failed, the file name is not .png or .svg, or the
// picture cannot be copied to its place.
class PlotError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class PlotFormat { kPng, kSvg };

// The format that a file name asks for by its extension (.png or .svg, any
// case); nothing for any other name.
std::optional<PlotFormat> PlotFormatOf(const std::filesystem::path& file);

// A text as a gnuplot single-quoted string, where '' stands for one quote.
//   it's -> 'it''s'
std::string GnuplotQuoted(std::string_view text);

// The top of the VSWR axis: the largest VSWR with a little room, rounded up
// to a whole number, at least 4 (so both the 2:1 and 3:1 lines show) and at
// most 10 (a larger VSWR runs off the top).
double PlotTop(double largest_vswr);

// The gnuplot script: reads "vswr.dat" (frequency and VSWR, "?" for an
// infinite VSWR) and writes "vswr.png" or "vswr.svg", both in gnuplot's
// working directory; draws the curve over the range with the 2:1 and 3:1
// lines, and the summary in the key below the plot. Behind the curve, one
// shaded rectangle per band of `bands` (the parts inside the range, as
// StudyBands gives them), each clamped to the curve's range; a band with
// nothing inside it is left out. The axes and the key in `language`.
std::string GnuplotScript(const SwrCurve& curve, const std::vector<AmateurBand>& bands,
                          PlotFormat format, const std::string& title,
                          Language language = Language::kEnglish);

// The data file that the script reads.
std::string GnuplotData(const SwrCurve& curve);

// Where gnuplot is (FindHelper, process.h: on Windows gnuplot.exe beside the
// program, then in PATH), or nothing: to refuse --plot before a sweep rather
// than after it.
std::optional<std::filesystem::path> FindPlotter();

// What to say when FindPlotter finds nothing, in English and in French: on
// Linux the Debian package that holds gnuplot, on Windows where to put
// gnuplot for Windows (no one ships gnuplot.exe with Vantor).
#ifdef _WIN32
inline constexpr Message kPlotterMissing{
    "gnuplot.exe was found neither beside this program nor in PATH (install gnuplot for "
    "Windows and put its bin folder in PATH)",
    "gnuplot.exe est introuvable, ni a cote du programme ni dans PATH (installez gnuplot pour "
    "Windows et mettez son dossier bin dans PATH)"};
#else
inline constexpr Message kPlotterMissing{
    "gnuplot was not found in PATH (Debian package gnuplot-nox)",
    "gnuplot est introuvable dans PATH (paquet Debian gnuplot-nox)"};
#endif

// Runs gnuplot in a temporary directory of its own, with the script on its
// standard input, and puts the picture it draws at `destination` with
// ReplaceFile (output_file.h): a file there stays whole when that fails.
// The destination's name never reaches gnuplot.
void PlotSwrCurve(const SwrCurve& curve, const std::vector<AmateurBand>& bands,
                  const std::string& title, const std::filesystem::path& destination,
                  Language language = Language::kEnglish);

// The same for any chart: the script and its data file under their names
// in gnuplot's directory, and the picture the script writes there.
// Throws PlotError as PlotSwrCurve does.
void RunGnuplot(const std::string& script, const std::string& data_name, const std::string& data,
                const std::string& picture_name, const std::filesystem::path& destination);

}  // namespace vantor::design
