// The reports that --swr and --best-load print.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "cli_messages.h"
#include "vantor/design/band_radiation.h"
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
    std::string dimensions;  // lines of their own, each ending in '\n', or empty
};

// The heading, one line per frequency (MHz with 3 decimals, R and X in ohms
// with 1, VSWR with 2 or "inf", and the resistor's share of the power in
// percent with 1 when the points carry it), then the summary: the largest
// VSWR and where it is, the shares of the range under 2:1 and 3:1 in
// percent with 1 decimal.
std::string FormatSwrReport(const SwrHeading& heading, const design::SwrCurve& curve,
                            Language language = Language::kEnglish);

// The resistor's power: where its share is largest and smallest, and the
// rating for a transmitter power: the peak it takes in a continuous mode,
// the averages for CW and SSB, and the voltage across its `load_ohms` at
// full power, RMS and peak, to the volt.
std::string FormatResistorReport(const design::ShareSummary& shares, double transmitter_watts,
                                 double load_ohms, Language language = Language::kEnglish);

// One line per band part: its name and edges, the largest VSWR and the
// largest resistor share inside it; a part that an end of the range cuts
// says so, with the whole band's edges: "  (part of 7.000-7.200)".
std::string FormatBandReport(const std::vector<design::BandFigures>& bands, int region,
                             Language language = Language::kEnglish);

// Where the power goes and the gains, per band part (`radiation` parallel
// to `bands`): the radiated, resistor and ground-and-wire shares at its
// centre in percent with 1 decimal, then one line for the radiated share
// across the sweep (`budget` parallel to `curve`'s points: its lowest and
// highest), then the gains at 10, 20 and 30 degrees and the peak in dBi
// with 1 decimal, the peak's elevation and azimuth in degrees and the
// front-to-side ratio in dB. Empty when `radiation` is.
std::string FormatRadiationReport(const std::vector<design::BandFigures>& bands,
                                  const std::vector<design::BandRadiation>& radiation,
                                  const design::SwrCurve& curve,
                                  const std::vector<design::PowerShares>& budget,
                                  Language language = Language::kEnglish);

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
// the resistor's largest share. When the best pair lies at an edge of the
// search (its load the lowest or highest searched, its balun the smallest or
// largest), a note says which.
std::string FormatBestLoadReport(const BestLoadHeading& heading,
                                 const std::vector<design::PairFigures>& best,
                                 const std::vector<design::PairFigures>& drawing,
                                 Language language = Language::kEnglish);

}  // namespace vantor::cli
