/*
 * Lays out the design check's results as text in the user's language: the sweep, the resistor's
 * power, the amateur bands, the radiation and the best-load search. Nothing is solved here; the
 * functions take computed figures and return strings, leaving the printing to the caller.
 * Sentences go through Say, numbers mostly through the shared figure formats, and columns through
 * RightAligned. A table's heading and its rows are written by separate statements, so a change to
 * a column's width or place has to be made in both.
 */
#include "swr_report.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "vantor/design/figures.h"
#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

using design::FigureName;
using design::FigureNumber;
using design::FigureText;
using design::kFrequencyFigure;
using design::kRangeShareFigure;
using design::kResistorShareFigure;
using design::kVswrFigure;
using design::kWattsFigure;

constexpr double kPercent = 100.0;
// The wire's radius is held in metres and shown in millimetres: 0.00125 reads 1.25.
constexpr double kMillimetresPerMetre = 1000.0;

// Column widths of the table.
constexpr std::size_t kMhzWidth = 10;
// Serves both the resistance and the reactance, the second with its sign.
constexpr std::size_t kOhmWidth = 11;
constexpr std::size_t kVswrWidth = 8;
// A least width: the column grows when its translated heading needs more.
constexpr std::size_t kShareWidth = 9;

// A column's width: `least`, or as wide as its heading in the user's
// language needs with a space before it.
std::size_t ColumnWidth(std::size_t least, const std::string& heading) {
    // With a least width of 9, a heading of 8 characters gives 9 and one of 12 gives 13. size()
    // counts bytes, which match columns as long as the headings are plain ASCII.
    return std::max(least, heading.size() + 1);
}

// Pads on the left and never cuts: a text as wide as its column, or wider, comes back unchanged
// and then touches the column before it.
std::string RightAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string VswrText(double vswr) { return FigureNumber(kVswrFigure, vswr); }

std::string Mhz(double mhz) { return FigureNumber(kFrequencyFigure, mhz); }

// Shows the sign in both directions, so that an inductive reactance stands out from a capacitive
// one: "35" becomes "+35" and "-35" stays.
std::string SignedOhms(double ohms) {
    const std::string text = FigureNumber(design::kReactanceFigure, ohms);
    // The sign is looked for in the formatted text, not in the number, so the two cannot disagree
    // after rounding.
    return text.front() == '-' ? text : "+" + text;
}

std::string Ratio(const design::LoadAndBalun& load) {
    return FormatPlain(load.balun_ratio, 6) + ":1";
}

std::string Percent(double share) { return FigureText(kRangeShareFigure, share); }

std::string LoadPercent(double share) { return FigureText(kResistorShareFigure, share); }

std::string Watts(double watts) { return FigureNumber(kWattsFigure, watts); }

// "  (part of 7.000-7.200)": the whole band that the range cuts.
std::string PartOf(const design::AmateurBand& part, int region, Language language) {
    // A cut band holds its cut limits, so the whole ones are looked up by name in the region's
    // table. The name must stay the same when a band is cut; one that is not found adds no note.
    for (const design::AmateurBand& band : design::AmateurBands(region))
        if (band.name == part.name)
            return Say(words::kPartOf, language, {Mhz(band.low_mhz), Mhz(band.high_mhz)});
    return {};
}

}  // namespace

// Builds the heading, one row for each point and the closing summary, whose figures come from
// curve.summary and are not worked out again. The curve needs at least one point, because the
// search for the largest VSWR starts from the first.
std::string FormatSwrReport(const SwrHeading& heading, const SwrCurve& curve, Language language) {
    using namespace words;
    const design::LoadAndBalun& load = heading.load;
    std::string text;
    text += Say(kSwrTitle, language, {Mhz(heading.lowest_mhz), Mhz(heading.highest_mhz)}) + '\n';
    text += Say(kLoadLine, language,
                {FormatPlain(load.load_ohms, 6), Ratio(load), FormatPlain(load.LineOhms(), 6)}) +
            '\n';
    text += Say(kModelLine, language,
                {heading.ground, FormatPlain(heading.wire_radius * kMillimetresPerMetre, 4)}) +
            '\n';
    text += heading.dimensions + '\n';
    // A negative share stands for "no figure". The first point answers for the whole curve, so the
    // column is in the heading and every row, or in none of them.
    const bool shares = !curve.points.empty() && curve.points.front().resistor_share >= 0;
    const auto name = [language](const design::Figure& figure) {
        return FigureName(figure, language);
    };
    // Worked out once, since the heading and the rows must use the same width to line up.
    const std::size_t share_width = ColumnWidth(kShareWidth, name(kResistorShareFigure));
    text += RightAligned(name(kFrequencyFigure), kMhzWidth) +
            RightAligned(name(design::kResistanceFigure), kOhmWidth) +
            RightAligned(name(design::kReactanceFigure), kOhmWidth) +
            RightAligned(name(kVswrFigure), kVswrWidth) +
            (shares ? RightAligned(name(kResistorShareFigure), share_width) : "") + '\n';
    for (const SwrPoint& point : curve.points) {
        text += RightAligned(Mhz(point.frequency_mhz), kMhzWidth) +
                RightAligned(FigureNumber(design::kResistanceFigure, point.impedance.real()),
                             kOhmWidth) +
                RightAligned(SignedOhms(point.impedance.imag()), kOhmWidth) +
                RightAligned(VswrText(point.vswr), kVswrWidth) +
                (shares ? RightAligned(FigureNumber(kResistorShareFigure, point.resistor_share),
                                       share_width)
                        : "") +
                '\n';
    }
    // Where the largest VSWR is: the first frequency that reaches it.
    double largest_at = curve.points.front().frequency_mhz;
    for (const SwrPoint& point : curve.points) {
        // An exact comparison, which relies on the summary's largest being the value of one of the
        // points. An infinite VSWR still matches itself. Without a match, the first frequency
        // stands.
        if (point.vswr == curve.summary.largest) {
            largest_at = point.frequency_mhz;
            break;
        }
    }
    text +=
        '\n' + Say(kLargest, language, {VswrText(curve.summary.largest), Mhz(largest_at)}) + '\n';
    text += Say(kUnder, language, {"2:1", Percent(curve.summary.share_under_2)}) + '\n';
    text += Say(kUnder, language, {"3:1", Percent(curve.summary.share_under_3)}) + '\n';
    return text;
}

std::string FormatResistorReport(const design::ShareSummary& shares, double transmitter_watts,
                                 double load_ohms, Language language) {
    using namespace words;
    // The worst case over the range: the resistor's power where its share is largest. The
    // resistor's watts and volts below all start from this one figure.
    const double peak = design::ResistorWatts(shares.largest, transmitter_watts);
    const std::string watts = FormatPlain(transmitter_watts, 6) + " W";
    std::string text =
        '\n' + Say(kResistorTitle, language, {FigureName(kResistorShareFigure, language)}) + '\n';
    text += Say(kResistorRange, language,
                {LoadPercent(shares.largest), Mhz(shares.largest_at_mhz),
                 LoadPercent(shares.smallest), Mhz(shares.smallest_at_mhz)}) +
            '\n';
    text += Say(kRating, language, {watts, Watts(peak)}) + '\n';
    text += Say(kContinuous, language, {Watts(peak)}) + '\n';
    // Each duty factor is used twice, once to scale the peak and once as a whole percentage: a
    // factor of 0.5 with a peak of 60 W would read 30 W and 50.
    text += Say(kAverages, language,
                {Watts(peak * design::kCwDuty), FormatDecimals(design::kCwDuty * kPercent, 0),
                 Watts(peak * design::kSsbDuty), FormatDecimals(design::kSsbDuty * kPercent, 0)}) +
            '\n';
    // Takes the unscaled peak, because a duty factor lowers the average heat but not the voltage
    // reached at full power. By Ohm's law, 50 W in 800 ohms is 200 V rms and 283 V peak.
    const design::ResistorVolts volts = design::ResistorVoltage(peak, load_ohms);
    text += Say(kVoltage, language,
                {FormatPlain(load_ohms, 6), watts, FigureNumber(design::kVoltsFigure, volts.rms),
                 FigureNumber(design::kVoltsFigure, volts.peak)}) +
            '\n';
    return text;
}

std::string FormatBandReport(const std::vector<design::BandFigures>& bands, int region,
                             Language language) {
    using namespace words;
    std::string text = '\n' + Say(kBandsTitle, language, {std::to_string(region)}) + '\n';
    // With no band to list, a sentence takes the place of the column headings.
    if (bands.empty()) return text + Say(kNone, language) + '\n';
    // Shared by the heading and the rows: at least 14, or more if the translated heading asks for
    // it.
    const std::size_t load_width = ColumnWidth(14, Say(kLoadUpTo, language));
    text += RightAligned(Say(kBand, language), 8) + RightAligned(Say(kFromMhz, language), 11) +
            RightAligned(Say(kToMhz, language), 10) +
            RightAligned(Say(kLargestVswr, language), 14) +
            RightAligned(Say(kLoadUpTo, language), load_width) + '\n';
    for (const design::BandFigures& band : bands) {
        // Unlike in the sweep's table, the load column stays when there is no figure, and a
        // negative share prints as "-". The whole limits of a cut band come after the last column,
        // where their length cannot upset the alignment.
        text += RightAligned(band.band.name, 8) + RightAligned(Mhz(band.band.low_mhz), 11) +
                RightAligned(Mhz(band.band.high_mhz), 10) +
                RightAligned(VswrText(band.largest_vswr), 14) +
                RightAligned(band.largest_share < 0
                                 ? std::string("-")
                                 : FigureNumber(kResistorShareFigure, band.largest_share),
                             load_width) +
                (band.band.partial ? PartOf(band.band, region, language) : "") + '\n';
    }
    return text;
}

// Writes three tables over the same bands: where the power goes, the gains, and what the resistor
// costs. Two pairs of lists are read in step: bands with radiation, and budget with the curve's
// points.
std::string FormatRadiationReport(const std::vector<design::BandFigures>& bands,
                                  const std::vector<design::BandRadiation>& radiation,
                                  const SwrCurve& curve,
                                  const std::vector<design::PowerShares>& budget,
                                  Language language) {
    using namespace words;
    // One index reads both lists, so with unequal lengths a band's name would stand beside another
    // band's figures. In that case, or with no radiation at all, the report is empty.
    if (radiation.empty() || radiation.size() != bands.size()) return {};
    const auto name = [language](const design::Figure& figure) {
        return FigureName(figure, language);
    };
    std::string text = '\n' + Say(kBudgetTitle, language) + '\n';
    text += RightAligned(Say(kBand, language), 8) + RightAligned(Say(kCentreMhz, language), 12) +
            RightAligned(name(design::kRadiatedShareFigure), 12) +
            RightAligned(name(design::kBudgetResistorFigure), 14) +
            RightAligned(name(design::kGroundShareFigure), 19) + '\n';
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const design::PowerShares& s = radiation[i].shares;
        text +=
            RightAligned(bands[i].band.name, 8) + RightAligned(Mhz(radiation[i].centre_mhz), 12) +
            RightAligned(FigureNumber(design::kRadiatedShareFigure, s.radiated), 12) +
            RightAligned(FigureNumber(design::kBudgetResistorFigure, s.resistor), 14) +
            RightAligned(FigureNumber(design::kGroundShareFigure, s.ground_and_wire), 19) + '\n';
    }
    // The budget follows the sweep's points, not the bands. If the lengths differ, an index no
    // longer gives the right frequency, so this sentence is left out while the tables remain.
    if (!budget.empty() && budget.size() == curve.points.size()) {
        std::size_t low = 0, high = 0;
        // Strict comparisons keep the first of equal values, so a tie goes to the earlier point.
        // Radiated shares of 60, 45, 45 and 70 give low = 1 and high = 3.
        for (std::size_t i = 0; i < budget.size(); ++i) {
            if (budget[i].radiated < budget[low].radiated) low = i;
            if (budget[i].radiated > budget[high].radiated) high = i;
        }
        const auto share = [&](std::size_t i) {
            return FigureText(design::kRadiatedShareFigure, budget[i].radiated);
        };
        text += Say(kBudgetRange, language,
                    {share(low), Mhz(curve.points[low].frequency_mhz), share(high),
                     Mhz(curve.points[high].frequency_mhz)}) +
                '\n';
    }
    text += '\n' + Say(kGainsTitle, language) + '\n';
    text += RightAligned(Say(kBand, language), 8);
    // Every elevation's heading is as long: two digits.
    const std::size_t gain_width = ColumnWidth(9, Say(kAtElevation, language, {"10"}));
    // One column for each elevation, in this list's order. The rows further down print
    // take_off_dbi in its own order, so the two must agree in order and in length.
    for (const int elevation : design::kTakeOffElevations)
        text += RightAligned(Say(kAtElevation, language, {std::to_string(elevation)}), gain_width);
    text += RightAligned(Say(kPeak, language), 8) + RightAligned(Say(kElevation, language), 7) +
            RightAligned(Say(kAzimuth, language), 7) +
            RightAligned(name(design::kFrontToSideFigure), 9) + '\n';
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const design::PatternFigures& f = radiation[i].figures;
        text += RightAligned(bands[i].band.name, 8);
        for (const double gain : f.take_off_dbi)
            text += RightAligned(FigureNumber(design::kGainFigure, gain), gain_width);
        text += RightAligned(FigureNumber(design::kGainFigure, f.peak_dbi), 8) +
                RightAligned(FigureNumber(design::kAngleFigure, f.peak_elevation_deg), 7) +
                RightAligned(FigureNumber(design::kAngleFigure, f.peak_azimuth_deg), 7) +
                RightAligned(FigureNumber(design::kFrontToSideFigure, f.front_to_side_db), 9) +
                '\n';
    }
    text += '\n' + Say(kCostTitle, language) + '\n';
    const std::string at_elevation =
        Say(kCostAtElevation, language, {std::to_string(design::kBandTableElevation)});
    const std::string radiated = Say(kCostRadiated, language);
    // These widths are fixed, unlike the gain columns: a translated heading longer than 18 or 20
    // characters would not be cut but would push the headings out of line with the figures.
    text += RightAligned(Say(kBand, language), 8) + RightAligned(at_elevation, 18) +
            RightAligned(radiated, 20) + '\n';
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const design::ResistorCost& cost = radiation[i].resistor_cost;
        text += RightAligned(bands[i].band.name, 8) +
                RightAligned(FigureNumber(design::kResistorCostFigure, cost.take_off_db), 18) +
                RightAligned(FigureNumber(design::kResistorCostFigure, cost.radiated_db), 20) +
                '\n';
    }
    return text;
}

namespace {

std::string SearchedBaluns(Language language) {
    std::string list;
    const std::size_t count = std::size(design::kCommonBalunRatios);
    for (std::size_t i = 0; i < count; ++i) {
        // The last ratio is joined by the language's "and", the others by commas: 1, 4 and 9 would
        // read "1, 4 and 9". No space is added here, so the word has to bring its own.
        if (i > 0) list += i + 1 == count ? Say(words::kAnd, language) : ", ";
        list += FormatPlain(design::kCommonBalunRatios[i], 6);
    }
    return list;
}

// Which edges of the search the best pair lies at, or "" for none.
std::string SearchEdges(const design::LoadAndBalun& pair, Language language) {
    using namespace words;
    std::string edges;
    const auto add = [&](const Message& edge) {
        // A pair can lie at a load limit and a balun limit at once, so the edges found are joined
        // into one phrase.
        edges += (edges.empty() ? "" : Say(kAnd, language)) + Say(edge, language);
    };
    if (pair.load_ohms <= design::kSearchLowestLoad) add(kLowestLoad);
    if (pair.load_ohms >= design::kSearchHighestLoad) add(kHighestLoad);
    // The first and last ratios are taken as the smallest and largest, so kCommonBalunRatios must
    // stay in rising order.
    if (pair.balun_ratio <= design::kCommonBalunRatios[0]) add(kSmallestBalun);
    if (pair.balun_ratio >= std::end(design::kCommonBalunRatios)[-1]) add(kLargestBalun);
    return edges;
}

// One row under PairHeading. The widths must match it column by column: 10, 7, 11, 14, 12, then at
// least 14 for the load's share, widened by the same heading text.
std::string PairLine(const design::PairFigures& figures, Language language) {
    return RightAligned(FormatDecimals(figures.pair.load_ohms, 0), 10) +
           RightAligned(FormatPlain(figures.pair.balun_ratio, 6) + ":1", 7) +
           RightAligned(FormatPlain(figures.pair.LineOhms(), 6), 11) +
           RightAligned(VswrText(figures.largest_vswr), 14) +
           RightAligned(Percent(figures.share_under_2), 12) +
           RightAligned(LoadPercent(figures.largest_resistor_share),
                        ColumnWidth(14, Say(words::kLoadUpTo, language))) +
           '\n';
}

// Stands above both tables of the best-load report, so that their columns line up with each other.
std::string PairHeading(Language language) {
    using namespace words;
    return RightAligned(Say(kLoadOhms, language), 10) + RightAligned(Say(kBalun, language), 7) +
           RightAligned(Say(kLineOhms, language), 11) +
           RightAligned(Say(kLargestVswr, language), 14) +
           RightAligned(Say(kUnder2, language), 12) +
           RightAligned(Say(kLoadUpTo, language), ColumnWidth(14, Say(kLoadUpTo, language))) + '\n';
}

}  // namespace

std::string FormatBestLoadReport(const BestLoadHeading& heading,
                                 const std::vector<design::PairFigures>& best,
                                 const std::vector<design::PairFigures>& drawing,
                                 Language language) {
    using namespace words;
    std::string text =
        Say(kBestTitle, language, {Mhz(heading.lowest_mhz), Mhz(heading.highest_mhz)}) + '\n';
    text += Say(kModelLine, language,
                {heading.ground, FormatPlain(heading.wire_radius * kMillimetresPerMetre, 4)}) +
            '\n';
    text += heading.dimensions;
    text +=
        Say(kSearched, language,
            {FormatPlain(design::kSearchLowestLoad, 6), FormatPlain(design::kSearchHighestLoad, 6),
             FormatPlain(design::kSearchLoadStep, 6), SearchedBaluns(language)}) +
        "\n\n";
    text += PairHeading(language);
    for (const design::PairFigures& figures : best) text += PairLine(figures, language);
    if (!best.empty()) {
        // The front of the list is taken as the best pair, so the caller must pass the list with
        // the best first. When that pair lies on the edge of the search, a better one may lie
        // beyond it, and the added line points this out.
        const std::string edges = SearchEdges(best.front().pair, language);
        if (!edges.empty()) text += Say(kAtSearchLimit, language, {edges}) + '\n';
    }
    // The second table has the same columns, for comparison with the first, but no note about the
    // search's limits.
    text += '\n' + Say(kDrawingsLoads, language) + '\n' + PairHeading(language);
    for (const design::PairFigures& figures : drawing) text += PairLine(figures, language);
    return text;
}

}  // namespace vantor::cli
