#include "swr_report.h"

#include <cmath>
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
constexpr double kMillimetresPerMetre = 1000.0;

// Column widths of the table.
constexpr std::size_t kMhzWidth = 10;
constexpr std::size_t kOhmWidth = 11;
constexpr std::size_t kVswrWidth = 8;
constexpr std::size_t kShareWidth = 9;

std::string RightAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string VswrText(double vswr) { return FigureNumber(kVswrFigure, vswr); }

std::string Mhz(double mhz) { return FigureNumber(kFrequencyFigure, mhz); }

std::string SignedOhms(double ohms) {
    const std::string text = FigureNumber(design::kReactanceFigure, ohms);
    return text.front() == '-' ? text : "+" + text;
}

std::string Ratio(const design::LoadAndBalun& load) {
    return FormatPlain(load.balun_ratio, 6) + ":1";
}

std::string Percent(double share) { return FigureText(kRangeShareFigure, share); }

std::string LoadPercent(double share) { return FigureText(kResistorShareFigure, share); }

std::string Watts(double watts) { return FigureNumber(kWattsFigure, watts); }

}  // namespace

std::string FormatSwrReport(const SwrHeading& heading, const SwrCurve& curve) {
    const design::LoadAndBalun& load = heading.load;
    std::string text;
    text += "VSWR of the Vantor antenna from " + Mhz(heading.lowest_mhz) + " to " +
            Mhz(heading.highest_mhz) + " MHz\n";
    text += "Load " + FormatPlain(load.load_ohms, 6) + " ohms, balun " + Ratio(load) +
            ": VSWR referred to " + FormatPlain(load.LineOhms(), 6) + " ohms\n";
    text += "NEC-2 model (nec2c): " + heading.ground + ", copper wire of " +
            FormatPlain(heading.wire_radius * kMillimetresPerMetre, 4) + " mm radius\n";
    text += heading.dimensions + '\n';
    const bool shares = !curve.points.empty() && curve.points.front().resistor_share >= 0;
    const auto name = [](const design::Figure& figure) {
        return FigureName(figure, design::Language::kEnglish);
    };
    text += RightAligned(name(kFrequencyFigure), kMhzWidth) +
            RightAligned(name(design::kResistanceFigure), kOhmWidth) +
            RightAligned(name(design::kReactanceFigure), kOhmWidth) +
            RightAligned(name(kVswrFigure), kVswrWidth) +
            (shares ? RightAligned(name(kResistorShareFigure), kShareWidth) : "") + '\n';
    for (const SwrPoint& point : curve.points) {
        text += RightAligned(Mhz(point.frequency_mhz), kMhzWidth) +
                RightAligned(FigureNumber(design::kResistanceFigure, point.impedance.real()),
                             kOhmWidth) +
                RightAligned(SignedOhms(point.impedance.imag()), kOhmWidth) +
                RightAligned(VswrText(point.vswr), kVswrWidth) +
                (shares ? RightAligned(FigureNumber(kResistorShareFigure, point.resistor_share),
                                       kShareWidth)
                        : "") +
                '\n';
    }
    // Where the largest VSWR is: the first frequency that reaches it.
    double largest_at = curve.points.front().frequency_mhz;
    for (const SwrPoint& point : curve.points) {
        if (point.vswr == curve.summary.largest) {
            largest_at = point.frequency_mhz;
            break;
        }
    }
    text +=
        "\nLargest VSWR: " + VswrText(curve.summary.largest) + " at " + Mhz(largest_at) + " MHz\n";
    text += "Under 2:1: " + Percent(curve.summary.share_under_2) + " of the range\n";
    text += "Under 3:1: " + Percent(curve.summary.share_under_3) + " of the range\n";
    return text;
}

std::string FormatResistorReport(const design::ShareSummary& shares, double transmitter_watts) {
    const double peak = design::ResistorWatts(shares.largest, transmitter_watts);
    const std::string watts = FormatPlain(transmitter_watts, 6) + " W";
    std::string text = "\nLoad resistor (\"Load %\": its share of the power fed to the antenna):\n";
    text += "  largest " + LoadPercent(shares.largest) + " at " + Mhz(shares.largest_at_mhz) +
            " MHz, smallest " + LoadPercent(shares.smallest) + " at " +
            Mhz(shares.smallest_at_mhz) + " MHz\n";
    text += "  rating for " + watts + ": at least " + Watts(peak) + " W\n";
    text += "  continuous modes (FM, RTTY, FT8, a tuning carrier), 100 % duty: " + Watts(peak) +
            " W for as long as they last\n";
    text += "  averages over a transmission: CW about " + Watts(peak * design::kCwDuty) + " W (" +
            FormatDecimals(design::kCwDuty * kPercent, 0) + " % duty), SSB about " +
            Watts(peak * design::kSsbDuty) + " W (" +
            FormatDecimals(design::kSsbDuty * kPercent, 0) + " %)\n";
    return text;
}

std::string FormatBandReport(const std::vector<design::BandFigures>& bands, int region) {
    std::string text = "\nAmateur bands in the range (ITU Region " + std::to_string(region) +
                       "; edges and centre solved as well):\n";
    if (bands.empty()) return text + "  none\n";
    text += RightAligned("Band", 8) + RightAligned("From MHz", 11) + RightAligned("To MHz", 10) +
            RightAligned("Largest VSWR", 14) + RightAligned("Load % up to", 14) + '\n';
    for (const design::BandFigures& band : bands) {
        text += RightAligned(band.band.name, 8) + RightAligned(Mhz(band.band.low_mhz), 11) +
                RightAligned(Mhz(band.band.high_mhz), 10) +
                RightAligned(VswrText(band.largest_vswr), 14) +
                RightAligned(band.largest_share < 0
                                 ? std::string("-")
                                 : FigureNumber(kResistorShareFigure, band.largest_share),
                             14) +
                '\n';
    }
    return text;
}

namespace {

std::string PairLine(const design::PairFigures& figures) {
    return RightAligned(FormatDecimals(figures.pair.load_ohms, 0), 10) +
           RightAligned(FormatPlain(figures.pair.balun_ratio, 6) + ":1", 7) +
           RightAligned(FormatPlain(figures.pair.LineOhms(), 6), 11) +
           RightAligned(VswrText(figures.largest_vswr), 14) +
           RightAligned(Percent(figures.share_under_2), 12) +
           RightAligned(LoadPercent(figures.largest_resistor_share), 14) + '\n';
}

std::string PairHeading() {
    return RightAligned("Load ohms", 10) + RightAligned("Balun", 7) +
           RightAligned("Line ohms", 11) + RightAligned("Largest VSWR", 14) +
           RightAligned("Under 2:1", 12) + RightAligned("Load % up to", 14) + '\n';
}

}  // namespace

std::string FormatBestLoadReport(const BestLoadHeading& heading,
                                 const std::vector<design::PairFigures>& best,
                                 const std::vector<design::PairFigures>& drawing) {
    std::string text = "Best load and balun for the Vantor antenna from " +
                       Mhz(heading.lowest_mhz) + " to " + Mhz(heading.highest_mhz) + " MHz\n";
    text += "NEC-2 model (nec2c): " + heading.ground + ", copper wire of " +
            FormatPlain(heading.wire_radius * kMillimetresPerMetre, 4) + " mm radius\n";
    text += heading.dimensions;
    text +=
        "Searched: loads from 200 to 1200 ohms in steps of 10, baluns 4, 6, 9, 12, 16 and 18:1;\n"
        "the best load for each balun, ranked by the largest VSWR over the range.\n\n";
    text += PairHeading();
    for (const design::PairFigures& figures : best) text += PairLine(figures);
    text += "\nThe drawing's loads:\n" + PairHeading();
    for (const design::PairFigures& figures : drawing) text += PairLine(figures);
    return text;
}

}  // namespace vantor::cli
