// A VSWR curve from feed impedances alone, without the resistor's share, for
// the tests of what is written from a curve (the report, the plot). The
// library draws its curves from the two-port (design::MakeSwrCurve).
#pragma once

#include <complex>
#include <vector>

#include "vantor/design/swr_curve.h"
#include "vantor/design/vswr.h"

namespace vantor::testing_support {

// The impedance at the feed at one frequency.
struct FeedImpedance {
    double frequency_mhz;
    std::complex<double> impedance;  // ohms
};

// VSWR at each frequency referred to `line_ohms`, and the summary.
inline design::SwrCurve CurveOfImpedances(const std::vector<FeedImpedance>& impedances,
                                          double line_ohms) {
    design::SwrCurve curve;
    std::vector<double> frequencies, vswr;
    for (const FeedImpedance& at : impedances) {
        curve.points.push_back(
            {at.frequency_mhz, at.impedance, design::Vswr(at.impedance, line_ohms)});
        frequencies.push_back(at.frequency_mhz);
        vswr.push_back(curve.points.back().vswr);
    }
    curve.summary = design::SummariseVswr(frequencies, vswr);
    return curve;
}

}  // namespace vantor::testing_support
