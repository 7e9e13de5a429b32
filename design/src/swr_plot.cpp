/*
 * Draws a VSWR curve with gnuplot and puts the picture at the place asked for. PlotSwrCurve takes
 * the format from the file's extension, builds the script and the data as text, and hands both to
 * RunGnuplot, which works in a temporary directory and replaces the destination only after gnuplot
 * has succeeded. The script names its files without a folder, so those names must match the ones
 * RunGnuplot writes and reads. Failures to find gnuplot, to draw or to replace the destination are
 * reported as PlotError.
 */
#include "vantor/design/swr_plot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "vantor/design/curve_style.h"
#include "vantor/design/figures.h"
#include "vantor/design/output_file.h"
#include "vantor/design/path_text.h"
#include "vantor/design/process.h"
#include "vantor/plain_number.h"

namespace vantor::design {

namespace {

constexpr const char* kPlotter = "gnuplot";
// Fixed names inside the run's own directory.
constexpr const char* kScriptName = "vswr.gp";
constexpr const char* kDataName = "vswr.dat";
constexpr const char* kPngName = "vswr.png";
constexpr const char* kSvgName = "vswr.svg";
constexpr const char* kConsoleName = "console.txt";
constexpr const char* kErrorsName = "errors.txt";

// The VSWR axis: room above the largest value, and its bounds.
constexpr double kHeadroom = 0.25;
constexpr double kLowestTop = 4.0;
constexpr double kHighestTop = 10.0;

// Shared by the data, the range of the frequency axis and the band edges, so that the first and
// last points fall exactly on the ends of the axis.
constexpr int kDataDigits = 9;

std::string Lowercase(std::string text) {
    // std::tolower is undefined for a negative char, hence the step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Used for the script's output and again for the file that RunGnuplot collects, so the two cannot
// differ.
const char* PictureName(PlotFormat format) {
    return format == PlotFormat::kPng ? kPngName : kSvgName;
}

// The chart's words in each language (French without accents).
struct ChartWords {
    const char* frequency_axis;
    const char* vswr_axis;
    const char* bands_key;
};
constexpr ChartWords kEnglishWords{"Frequency (MHz)", "VSWR", "Amateur bands"};
constexpr ChartWords kFrenchWords{"Frequence (MHz)", "ROS", "Bandes amateurs"};

const ChartWords& WordsIn(Language language) {
    return language == Language::kFrench ? kFrenchWords : kEnglishWords;
}

// The curve's entry in the key carries the summary.
std::string CurveKey(const VswrSummary& summary, Language language) {
    const std::string largest = FigureNumber(kVswrFigure, summary.largest, language);
    const std::string under_2 = FigureText(kRangeShareFigure, summary.share_under_2, language);
    const std::string under_3 = FigureText(kRangeShareFigure, summary.share_under_3, language);
    if (language == Language::kFrench)
        return "ROS (le plus fort " + largest + " ; sous 2:1 sur " + under_2 +
               " de la gamme, sous 3:1 sur " + under_3 + ")";
    return "VSWR (largest " + largest + "; " + under_2 + " of the range under 2:1, " + under_3 +
           " under 3:1)";
}

// "linewidth 1.5 dashtype 2 linecolor rgb '#2a9d3a'"
std::string LineStyle(const CurveStyle& style) {
    return "linewidth " + FormatPlain(style.width, 3) + (style.dashed ? " dashtype 2" : "") +
           " linecolor rgb '" + HexColour(style.colour) + "'";
}

// One rectangle per band over the whole height, behind the grid and the
// curves, with an entry in the key; nothing without a band in the range.
std::string BandShading(const std::vector<AmateurBand>& bands, double first, double last) {
    const std::string fill =
        "fillcolor rgb '" + HexColour(kBandShade) + "' fillstyle solid 1.0 noborder";
    std::string shading;
    int object = 0;
    for (const AmateurBand& band : bands) {
        // The band is cut to the curve's range: 14.0 to 14.35 on a curve that starts at 14.1 is
        // shaded from 14.1 to 14.35. A band outside the range, or one that just touches its end,
        // leaves low >= high and is skipped.
        const double low = std::max(band.low_mhz, first);
        const double high = std::min(band.high_mhz, last);
        if (!(low < high)) continue;
        // In gnuplot's "graph" coordinates 0 and 1 are the bottom and top of the plot, so the
        // height does not depend on the VSWR axis. Skipped bands use up no object number.
        shading += "set object " + std::to_string(++object) + " rectangle from " +
                   FormatPlain(low, kDataDigits) + ", graph 0 to " +
                   FormatPlain(high, kDataDigits) + ", graph 1 behind " + fill + '\n';
    }
    return shading;
}

}  // namespace

std::optional<PlotFormat> PlotFormatOf(const std::filesystem::path& file) {
    // The case of the extension does not matter: ".PNG" counts as ".png".
    const std::string extension = Lowercase(file.extension().string());
    if (extension == ".png") return PlotFormat::kPng;
    if (extension == ".svg") return PlotFormat::kSvg;
    return std::nullopt;
}

// In gnuplot's single-quoted strings a quote is written twice and a backslash is an ordinary
// character, so "it's" becomes 'it''s' and nothing else needs escaping.
std::string GnuplotQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') quoted += '\'';
        // A line break would end the command in the middle of the string.
        quoted += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return quoted + "'";
}

double PlotTop(double largest_vswr) {
    if (!std::isfinite(largest_vswr)) return kHighestTop;
    return std::clamp(std::ceil(largest_vswr + kHeadroom), kLowestTop, kHighestTop);
}

std::string GnuplotData(const SwrCurve& curve) {
    std::string data;
    for (const SwrPoint& point : curve.points) {
        // The "?" is what the script declares as missing data, so a point without a finite VSWR is
        // not drawn as a number. Change both together.
        data += FormatPlain(point.frequency_mhz, kDataDigits) + ' ' +
                (std::isfinite(point.vswr) ? FormatPlain(point.vswr, kDataDigits) : "?") + '\n';
    }
    return data;
}

// The curve needs at least one point, since its first and last points set the frequency axis; they
// must be in ascending order for the band shading to be cut correctly.
std::string GnuplotScript(const SwrCurve& curve, const std::vector<AmateurBand>& bands,
                          PlotFormat format, const std::string& title, Language language) {
    const ChartWords& words = WordsIn(language);
    const std::string terminal = format == PlotFormat::kPng
                                     ? "set terminal pngcairo size 960,600 font 'sans,11'\n"
                                     : "set terminal svg size 960,600 font 'sans,11'\n";
    const std::string first = FormatPlain(curve.points.front().frequency_mhz, kDataDigits);
    const std::string last = FormatPlain(curve.points.back().frequency_mhz, kDataDigits);
    const std::string shading =
        BandShading(bands, curve.points.front().frequency_mhz, curve.points.back().frequency_mhz);
    // The shading is made of objects, which have no entry in gnuplot's key, so one is added by
    // hand. Without a band in the range it is left out, and the plot command ends after the 3:1
    // line.
    const std::string band_key =
        shading.empty() ? std::string()
                        : ", \\\n     keyentry with boxes fillcolor rgb '" + HexColour(kBandShade) +
                              "' fillstyle solid 1.0 border lc rgb '#999999' title " +
                              GnuplotQuoted(words.bands_key);
    // Settings and rectangles have to come before "plot", which draws with what is set by then.
    // The closing "set output" makes gnuplot finish and close the picture file.
    return terminal + "set output " + GnuplotQuoted(PictureName(format)) +
           "\n"
           "set title " +
           GnuplotQuoted(title) +
           "\n"
           "set xlabel " +
           GnuplotQuoted(words.frequency_axis) +
           "\n"
           "set ylabel " +
           GnuplotQuoted(words.vswr_axis) +
           "\n"
           "set xrange [" +
           first + ":" + last +
           "]\n"
           "set yrange [1:" +
           FormatPlain(PlotTop(curve.summary.largest), 3) +
           "]\n"
           "set grid\n"
           "set key below\n"
           "set datafile missing '?'\n" +
           shading + "plot " + GnuplotQuoted(kDataName) + " using 1:2 with lines " +
           LineStyle(kVswrCurveStyle) + " title " +
           GnuplotQuoted(CurveKey(curve.summary, language)) +
           ", \\\n"
           "     2 with lines " +
           LineStyle(kTwoToOneStyle) +
           " title '2:1', \\\n"
           "     3 with lines " +
           LineStyle(kThreeToOneStyle) + " title '3:1'" + band_key +
           "\n"
           "set output\n";
}

void PlotSwrCurve(const SwrCurve& curve, const std::vector<AmateurBand>& bands,
                  const std::string& title, const std::filesystem::path& destination,
                  Language language) {
    const std::optional<PlotFormat> format = PlotFormatOf(destination);
    // Checked before anything runs, so a wrong extension costs no temporary directory and no
    // gnuplot process.
    if (!format) throw PlotError("the plot's file name must end in .png or .svg");
    RunGnuplot(GnuplotScript(curve, bands, *format, title, language), kDataName, GnuplotData(curve),
               PictureName(*format), destination);
}

// `script` must read `data_name` and write `picture_name`, both relative, since gnuplot runs
// inside the temporary directory.
void RunGnuplot(const std::string& script, const std::string& data_name, const std::string& data,
                const std::string& picture_name, const std::filesystem::path& destination) {
    const TempDirectory directory;
    directory.Write(data_name, data);
    directory.Write(kScriptName, script);
    const std::optional<std::filesystem::path> plotter = FindPlotter();
    if (!plotter) throw PlotError(kPlotterMissing.english);
    const ProgramEnd end = RunProgram(
        {{Utf8Text(*plotter)}, directory.Path(), kScriptName, kConsoleName, kErrorsName});
    // The plotter was found a moment ago but may still fail to start; the message is the same as
    // when it is missing.
    if (!end.found) throw PlotError(kPlotterMissing.english);
    const std::filesystem::path picture = directory.Path() / picture_name;
    // The exit status alone is not enough: a script that writes no picture can still end with 0.
    if (end.exit_status != 0 || !std::filesystem::exists(picture)) {
        const std::string last = LastLine(directory.Read(kErrorsName));
        throw PlotError("gnuplot failed (exit status " + std::to_string(end.exit_status) + ")" +
                        (last.empty() ? "" : ": " + last));
    }
    try {
        // The picture is read whole before the destination is replaced, so a failed run leaves an
        // earlier picture as it was.
        ReplaceFile(destination, directory.Read(picture_name));
    } catch (const std::system_error& error) {
        throw PlotError(error.what());
    }
}

std::optional<std::filesystem::path> FindPlotter() { return FindHelper(kPlotter); }

}  // namespace vantor::design
