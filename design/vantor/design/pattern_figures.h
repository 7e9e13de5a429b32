// The figures hams weigh a pattern by: the gain toward the take-off angles
// that carry a signal far, where the pattern peaks, how round it is, and
// the two cuts a polar chart draws.
#pragma once

#include <array>
#include <vector>

#include "vantor/design/far_field.h"

namespace vantor::design {

// The elevations (degrees above the horizon) whose gain is reported.
inline constexpr std::array<int, 3> kTakeOffElevations{10, 20, 30};

// Gains in dBi; angles in degrees, the elevation above the horizon and the
// azimuth from the ground line under the antenna towards the tall mast.
struct PatternFigures {
    // The largest gain over azimuth at each of kTakeOffElevations.
    std::array<double, kTakeOffElevations.size()> take_off_dbi;
    double peak_dbi;
    double peak_elevation_deg;
    double peak_azimuth_deg;
    // The gain toward the peak over the larger of the gains at right angles
    // to it, at the peak's elevation, dB; 0 for a round pattern.
    double front_to_side_db;
};

// The figures of a pattern on a full hemisphere grid whose theta rows include
// the take-off elevations (a step that divides 10 degrees), for
// `fed_watts` fed in. Throws std::invalid_argument when a row is missing.
PatternFigures FiguresOfPattern(const std::vector<FarFieldSample>& pattern, double fed_watts);

// The take-off angle the band tables (the window's and the sheet's) show.
inline constexpr int kBandTableElevation = 20;

// The gain at `elevation_deg`, one of kTakeOffElevations: 20 gives
// take_off_dbi[1]. Throws std::invalid_argument for any other elevation.
double TakeOffGain(const PatternFigures& figures, int elevation_deg);

// One point of a cut: the angle along the cut and the gain in dBi (a null
// is -999.99, nec2c's own floor).
struct CutPoint {
    double angle_deg;
    double gain_dbi;
};

// The elevation cut at one azimuth, elevation 0 to 90, and the one on the
// other side of the zenith (azimuth + 180) from 90 back to 0, given as 180 to
// 90 degrees: the half circle a polar chart of elevation draws.
std::vector<CutPoint> ElevationCut(const std::vector<FarFieldSample>& pattern, double fed_watts,
                                   double azimuth_deg);

// The azimuth cut at one elevation, azimuth 0 to 360 (without its end
// repeated). Between two rows of the grid the power gain is interpolated
// linearly in elevation (a null stays a null only on a row). Throws
// std::invalid_argument when no row lies at or on each side of the elevation.
std::vector<CutPoint> AzimuthCut(const std::vector<FarFieldSample>& pattern, double fed_watts,
                                 double elevation_deg);

}  // namespace vantor::design
