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

std::string Ratio(const LoadChoice& load) { return std::to_string(load.balun_ratio) + ":1"; }

std::string Percent(double share) {
    return FormatDecimals(share * kPercent, kPercentDecimals) + " %";
}

}  // namespace

SwrCurve MakeSwrCurve(const std::vector<FeedImpedance>& impedances, const LoadChoice& load) {
    const double z0 = static_cast<double>(kCableOhms * load.balun_ratio);
    SwrCurve curve;
    std::vector<double> frequencies, vswr;
    for (const FeedImpedance& at : impedances) {
        curve.points.push_back({at.frequency_mhz, at.impedance, Vswr(at.impedance, z0)});
        frequencies.push_back(at.frequency_mhz);
        vswr.push_back(curve.points.back().vswr);
    }
    curve.summary = SummariseVswr(frequencies, vswr);
    return curve;
}

std::string FormatSwrReport(const SwrHeading& heading, const SwrCurve& curve) {
    const LoadChoice& load = heading.load;
    std::string text;
    text += "VSWR of the Vantor antenna from " + FormatDecimals(heading.lowest_mhz, kMhzDecimals) +
            " to " + FormatDecimals(heading.highest_mhz, kMhzDecimals) + " MHz\n";
    text += "Load " + std::to_string(load.load_ohms) + " ohms, balun " + Ratio(load) +
            ": VSWR referred to " + std::to_string(kCableOhms * load.balun_ratio) + " ohms\n";
    text += "NEC-2 model (nec2c): " + heading.ground + ", copper wire of " +
            FormatPlain(heading.wire_radius * kMillimetresPerMetre, 4) + " mm radius\n\n";
    text += RightAligned("MHz", kMhzWidth) + RightAligned("R ohms", kOhmWidth) +
            RightAligned("X ohms", kOhmWidth) + RightAligned("VSWR", kVswrWidth) + '\n';
    for (const SwrPoint& point : curve.points) {
        text += RightAligned(FormatDecimals(point.frequency_mhz, kMhzDecimals), kMhzWidth) +
                RightAligned(FormatDecimals(point.impedance.real(), kOhmDecimals), kOhmWidth) +
                RightAligned(SignedOhms(point.impedance.imag()), kOhmWidth) +
                RightAligned(VswrText(point.vswr), kVswrWidth) + '\n';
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

}  // namespace vantor::cli
