// Where the power goes and how the antenna radiates in each amateur band,
// read at the band part's centre for one load.
#pragma once

#include <vector>

#include "vantor/design/bands.h"
#include "vantor/design/pattern_figures.h"
#include "vantor/design/power_budget.h"
#include "vantor/design/two_port.h"

namespace vantor::design {

// What the load resistor costs: the same wire with the resistor shorted,
// fed through an ideal matching network (so that it takes in the same
// power), against the wire with it. Both in dB, positive where the resistor
// costs signal.
struct ResistorCost {
    double take_off_db;  // the gain at kBandTableElevation, shorted less loaded
    double radiated_db;  // the radiated share, 10 log10(shorted / loaded)
};

struct BandRadiation {
    double centre_mhz;       // the band part's centre
    PowerShares shares;      // there, with the pair's load
    PatternFigures figures;  // there
    // The elevation cuts (ElevationCut's) in the vertical planes across the
    // wire (azimuth 90 first, then 270) and along it (0, the tall mast's
    // side, then 180).
    std::vector<CutPoint> across_wire_cut;
    std::vector<CutPoint> along_wire_cut;
    // The pattern over the sky and the power fed, for the azimuth cut at
    // whichever take-off angle is asked (AzimuthCutAt).
    std::vector<FarFieldSample> sky;
    double fed_watts;
    ResistorCost resistor_cost;  // there
};

// The azimuth cut at `elevation_deg` (AzimuthCut's); throws as it does.
std::vector<CutPoint> AzimuthCutAt(const BandRadiation& radiation, double elevation_deg);

// The whole patterns kept at one frequency (a band part's centre).
struct KeptPatterns {
    double frequency_mhz;
    TwoPortPatterns patterns;
};

// The radiation at one frequency with `load_ohms` at port 2, from its
// two-port, the form of its patterns and the patterns themselves (a
// hemisphere grid whose step divides 10 degrees); the resistor's cost from
// the same, with a load of 0 ohms: no new solve. Throws std::domain_error
// when the feed takes no power.
BandRadiation RadiationAt(const TwoPortPoint& point, const RadiatedPowerForm& form,
                          const TwoPortPatterns& patterns, double load_ohms);

// For each band part, RadiationAt its centre (BandFrequencies' middle one),
// found among `points`, whose forms are `forms` (parallel), and among
// `kept`. Throws std::invalid_argument when a centre is not among the points
// or its patterns were not kept.
std::vector<BandRadiation> RadiationPerBand(const std::vector<AmateurBand>& bands,
                                            const std::vector<TwoPortPoint>& points,
                                            const std::vector<RadiatedPowerForm>& forms,
                                            const std::vector<KeptPatterns>& kept,
                                            double load_ohms);

}  // namespace vantor::design
