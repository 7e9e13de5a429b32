// The VSWR table that --swr prints.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "vantor/load_choices.h"
#include "vantor/nec_output.h"
#include "vantor/vswr.h"

namespace vantor::cli {

// One frequency of the curve.
struct SwrPoint {
    double frequency_mhz;
    std::complex<double> impedance;  // at the feed, ohms
    double vswr;                     // referred to the balun's impedance
};

// The whole check: the curve and its summary.
struct SwrCurve {
    std::vector<SwrPoint> points;
    VswrSummary summary;
};

// VSWR at each frequency referred to the balun's impedance (50 ohms times its
// ratio), and the summary over the sweep (two or more frequencies).
SwrCurve MakeSwrCurve(const std::vector<FeedImpedance>& impedances, const LoadChoice& load);

// What the heading of the table says about the model.
struct SwrHeading {
    double lowest_mhz;
    double highest_mhz;
    LoadChoice load;
    double wire_radius;  // metres
    std::string ground;  // e.g. "average ground (relative permittivity 13, 0.005 S/m)"
};

// The heading, one line per frequency (MHz with 3 decimals, R and X in ohms
// with 1, VSWR with 2 or "inf"), then the summary: the largest VSWR and
// where it is, the shares of the range under 2:1 and 3:1 in percent with 1
// decimal.
std::string FormatSwrReport(const SwrHeading& heading, const SwrCurve& curve);

}  // namespace vantor::cli
