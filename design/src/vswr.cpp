/*
 * Turns an impedance into a VSWR and sums a sampled curve up as its largest value and the shares
 * of its range under 2 and 3. Between samples the curve is taken as straight, and LengthBelow
 * measures the part of each step under a threshold.
 */
#include "vantor/design/vswr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vantor::design {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

double Vswr(std::complex<double> z, double z0) {
    const double magnitude = std::abs((z - z0) / (z + z0));
    // Negated so that NaN, which fails every comparison, also gives infinity.
    if (!(magnitude < 1.0)) return kInfinity;
    return (1.0 + magnitude) / (1.0 - magnitude);
}

double LengthBelow(double f0, double v0, double f1, double v1, double threshold) {
    const double low = std::min(v0, v1);
    const double high = std::max(v0, v1);
    if (!(low < threshold)) return 0.0;
    // Past this line high exceeds low, so the division below cannot be by zero. From 1.5 to 2.5
    // with threshold 2, half the step counts, whether the curve rises or falls.
    if (high <= threshold) return f1 - f0;
    // The crossing splits the step in proportion to the distance from the
    // threshold; an infinite end puts the crossing at the finite one.
    const double fraction = std::isinf(high) ? 0.0 : (threshold - low) / (high - low);
    return fraction * (f1 - f0);
}

VswrSummary SummariseVswr(const std::vector<double>& frequencies, const std::vector<double>& vswr) {
    if (frequencies.size() < 2 || frequencies.size() != vswr.size())
        throw std::invalid_argument("a VSWR summary needs two or more samples, one per frequency");
    VswrSummary summary{vswr.front(), 0.0, 0.0};
    double under_2 = 0.0;
    double under_3 = 0.0;
    for (std::size_t i = 1; i < vswr.size(); ++i) {
        // Strictly rising frequencies, with at least two samples, keep the range divided by below
        // positive.
        if (!(frequencies[i] > frequencies[i - 1]))
            throw std::invalid_argument("the frequencies of a VSWR curve must increase");
        summary.largest = std::max(summary.largest, vswr[i]);
        under_2 += LengthBelow(frequencies[i - 1], vswr[i - 1], frequencies[i], vswr[i], 2.0);
        under_3 += LengthBelow(frequencies[i - 1], vswr[i - 1], frequencies[i], vswr[i], 3.0);
    }
    const double range = frequencies.back() - frequencies.front();
    summary.share_under_2 = under_2 / range;
    summary.share_under_3 = under_3 / range;
    return summary;
}

}  // namespace vantor::design
