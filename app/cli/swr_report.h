// The reports that --swr and --best-load print.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "vantor/design/bands.h"
#include "vantor/design/best_load.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/swr_curve.h"

namespace vantor::cli {

using design::SwrCurve;
using design::SwrPoint;

// What the heading of the table says about the model.
struct SwrHeading {
    double lowest_mhz;
    double highest_mhz;
    design::LoadAndBalun load;
    double wire_radius;      // metres
    std::string ground;      // e.g. "average ground (relative permittivity 13, 0.005 S/m)"
    std::string dimensions;  // a line of its own, or empty
};

// The heading, one line per frequency (MHz with 3 decimals, R and X in ohms
// with 1, VSWR with 2 or "inf", and the resistor's share of the power in
// percent with 1 when the points carry it), then the summary: the largest
// VSWR and where it is, the shares of the range under 2:1 and 3:1 in
// percent with 1 decimal.
std::string FormatSwrReport(const SwrHeading& heading, const design::SwrCurve& curve);

// The resistor's power: where its share is largest and smallest, and the
// rating for a transmitter power: the peak it takes in a continuous mode,
// and the averages for CW and SSB.
std::string FormatResistorReport(const design::ShareSummary& shares, double transmitter_watts);

// One line per band part: its name and edges, the largest VSWR and the
// largest resistor share inside it.
std::string FormatBandReport(const std::vector<design::BandFigures>& bands, int region);

// What the heading of the --best-load report says about the model.
struct BestLoadHeading {
    double lowest_mhz;
    double highest_mhz;
    double wire_radius;  // metres
    std::string ground;
    std::string dimensions;
};

// The best pairs, then the drawing's pairs for comparison: load in whole
// ohms, balun, line impedance, largest VSWR, share of the range under 2:1,
// the resistor's largest share.
std::string FormatBestLoadReport(const BestLoadHeading& heading,
                                 const std::vector<design::PairFigures>& best,
                                 const std::vector<design::PairFigures>& drawing);

}  // namespace vantor::cli
