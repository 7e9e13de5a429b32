/*
 * Computes what a transmitter sees for a given load and balun from two-port points that are
 * already solved: input impedance, VSWR and the resistor's share of the power. SwrPointOf handles
 * one frequency, MakeSwrCurve a whole sweep with its summary, and the remaining functions turn
 * shares into extremes, watts and volts.
 */
#include "vantor/design/swr_curve.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vantor::design {
namespace {

SwrCurve Summarised(SwrCurve curve) {
    std::vector<double> frequencies, vswr;
    for (const SwrPoint& point : curve.points) {
        frequencies.push_back(point.frequency_mhz);
        vswr.push_back(point.vswr);
    }
    curve.summary = SummariseVswr(frequencies, vswr);
    return curve;
}

}  // namespace

SwrPoint SwrPointOf(const TwoPortPoint& point, const LoadAndBalun& pair) {
    const std::complex<double> z = InputImpedance(point, pair.load_ohms);
    return {point.frequency_mhz, z, Vswr(z, pair.LineOhms()), ResistorShare(point, pair.load_ohms)};
}

SwrCurve MakeSwrCurve(const std::vector<TwoPortPoint>& two_port, const LoadAndBalun& pair) {
    SwrCurve curve;
    for (const TwoPortPoint& point : two_port) curve.points.push_back(SwrPointOf(point, pair));
    return Summarised(std::move(curve));
}

ShareSummary SummariseShares(const std::vector<SwrPoint>& points) {
    if (points.empty()) throw std::invalid_argument("no points to summarise");
    // Both starting values lie outside the range of a share, so the first point replaces them. On
    // a tie the earlier point keeps its frequency.
    ShareSummary summary{-1.0, 0.0, 2.0, 0.0};
    for (const SwrPoint& point : points) {
        if (point.resistor_share < 0) throw std::invalid_argument("a point has no share");
        if (point.resistor_share > summary.largest) {
            summary.largest = point.resistor_share;
            summary.largest_at_mhz = point.frequency_mhz;
        }
        if (point.resistor_share < summary.smallest) {
            summary.smallest = point.resistor_share;
            summary.smallest_at_mhz = point.frequency_mhz;
        }
    }
    return summary;
}

double ResistorWatts(double largest_share, double transmitter_watts) {
    return largest_share * transmitter_watts;
}

ResistorVolts ResistorVoltage(double resistor_watts, double load_ohms) {
    // From P = V² / R: 50 W in 800 ohms gives the root of 40000, 200 V rms and about 283 V at the
    // peak.
    const double rms = std::sqrt(resistor_watts * load_ohms);
    return {rms, std::numbers::sqrt2 * rms};
}

}  // namespace vantor::design
