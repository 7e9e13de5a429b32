#include "swr_report.h"

#include <cmath>
#include <string_view>

#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

constexpr int kMhzDecimals = 3;
constexpr int kOhmDecimals = 1;
constexpr int kVswrDecimals = 2;
constexpr int kPercentDecimals = 1;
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

std::string VswrText(double vswr) {
    return std::isfinite(vswr) ? FormatDecimals(vswr, kVswrDecimals) : "inf";
}

std::string SignedOhms(double ohms) {
    const std::string text = FormatDecimals(ohms, kOhmDecimals);
    return text.front() == '-' ? text : "+" + text;
}

std::string Ratio(const design::LoadAndBalun& load) {
    return FormatPlain(load.balun_ratio, 6) + ":1";
}

std::string Percent(double share) {
    return FormatDecimals(share * kPercent, kPercentDecimals) + " %";
}

}  // namespace

std::string FormatSwrReport(const SwrHeading& heading, const SwrCurve& curve) {
    const design::LoadAndBalun& load = heading.load;
    std::string text;
    text += "VSWR of the Vantor antenna from " + FormatDecimals(heading.lowest_mhz, kMhzDecimals) +
            " to " + FormatDecimals(heading.highest_mhz, kMhzDecimals) + " MHz\n";
    text += "Load " + FormatPlain(load.load_ohms, 6) + " ohms, balun " + Ratio(load) +
            ": VSWR referred to " + FormatPlain(load.LineOhms(), 6) + " ohms\n";
    text += "NEC-2 model (nec2c): " + heading.ground + ", copper wire of " +
            FormatPlain(heading.wire_radius * kMillimetresPerMetre, 4) + " mm radius\n";
    text += heading.dimensions + '\n';
    const bool shares = !curve.points.empty() && curve.points.front().resistor_share >= 0;
    text += RightAligned("MHz", kMhzWidth) + RightAligned("R ohms", kOhmWidth) +
            RightAligned("X ohms", kOhmWidth) + RightAligned("VSWR", kVswrWidth) +
            (shares ? RightAligned("Load %", kShareWidth) : "") + '\n';
    for (const SwrPoint& point : curve.points) {
        text += RightAligned(FormatDecimals(point.frequency_mhz, kMhzDecimals), kMhzWidth) +
                RightAligned(FormatDecimals(point.impedance.real(), kOhmDecimals), kOhmWidth) +
                RightAligned(SignedOhms(point.impedance.imag()), kOhmWidth) +
                RightAligned(VswrText(point.vswr), kVswrWidth) +
                (shares ? RightAligned(
                              FormatDecimals(point.resistor_share * kPercent, kPercentDecimals),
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
    text += "\nLargest VSWR: " + VswrText(curve.summary.largest) + " at " +
            FormatDecimals(largest_at, kMhzDecimals) + " MHz\n";
    text += "Under 2:1: " + Percent(curve.summary.share_under_2) + " of the range\n";
    text += "Under 3:1: " + Percent(curve.summary.share_under_3) + " of the range\n";
    return text;
}

std::string FormatResistorReport(const design::ShareSummary& shares, double transmitter_watts) {
    const double peak = design::ResistorWatts(shares.largest, transmitter_watts);
    const std::string watts = FormatPlain(transmitter_watts, 6) + " W";
    std::string text = "\nLoad resistor (\"Load %\": its share of the power fed to the antenna):\n";
    text += "  largest " + Percent(shares.largest) + " at " +
            FormatDecimals(shares.largest_at_mhz, kMhzDecimals) + " MHz, smallest " +
            Percent(shares.smallest) + " at " +
            FormatDecimals(shares.smallest_at_mhz, kMhzDecimals) + " MHz\n";
    text += "  rating for " + watts + ": at least " + FormatDecimals(peak, 0) + " W\n";
    text += "  continuous modes (FM, RTTY, FT8, a tuning carrier), 100 % duty: " +
            FormatDecimals(peak, 0) + " W for as long as they last\n";
    text += "  averages over a transmission: CW about " +
            FormatDecimals(peak * design::kCwDuty, 0) + " W (" +
            FormatDecimals(design::kCwDuty * kPercent, 0) + " % duty), SSB about " +
            FormatDecimals(peak * design::kSsbDuty, 0) + " W (" +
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
        text += RightAligned(band.band.name, 8) +
                RightAligned(FormatDecimals(band.band.low_mhz, kMhzDecimals), 11) +
                RightAligned(FormatDecimals(band.band.high_mhz, kMhzDecimals), 10) +
                RightAligned(VswrText(band.largest_vswr), 14) +
                RightAligned(band.largest_share < 0
                                 ? std::string("-")
                                 : FormatDecimals(band.largest_share * kPercent, kPercentDecimals),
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
           RightAligned(Percent(figures.largest_resistor_share), 14) + '\n';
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
                       FormatDecimals(heading.lowest_mhz, kMhzDecimals) + " to " +
                       FormatDecimals(heading.highest_mhz, kMhzDecimals) + " MHz\n";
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
