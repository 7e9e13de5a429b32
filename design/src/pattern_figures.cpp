/*
 * Reduces a sampled far-field pattern to a few figures and to cuts for drawing. Each sample's
 * power gain is taken relative to the fed watts and turned into dBi, with a floor for nulls.
 * Directions are matched to the grid within a small tolerance, and a direction the figures need
 * but the grid lacks raises invalid_argument. Only the azimuth cut interpolates, between two rows
 * of elevation.
 */
#include "vantor/design/pattern_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace vantor::design {
namespace {

constexpr double kAngleTolerance = 1e-6;
// nec2c's floor for a null, dB.
constexpr double kNullDbi = -999.99;

// A gain of 2 gives 3.01 dBi. Zero or less has no usable logarithm and takes the floor, which also
// bounds tiny positive gains, so the results sort and subtract as finite numbers.
double Dbi(double gain) { return gain > 0 ? std::max(kNullDbi, 10 * std::log10(gain)) : kNullDbi; }

// Theta is counted down from the zenith, so theta 60 is elevation 30 and a theta over 90 gives a
// negative elevation.
double Elevation(const FarFieldSample& s) { return 90.0 - s.theta_deg; }

bool Same(double a, double b) { return std::abs(a - b) < kAngleTolerance; }

// An azimuth brought into [0, 360).
double Turned(double azimuth) {
    const double turned = std::fmod(azimuth, 360.0);
    // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270 here.
    return turned < 0 ? turned + 360.0 : turned;
}

// Compares around the circle. Azimuths 359.9999999 and 0 differ by almost 360 after turning, yet
// are the same direction, hence the second test.
bool SameAzimuth(double a, double b) {
    const double d = std::abs(Turned(a) - Turned(b));
    return d < kAngleTolerance || std::abs(d - 360.0) < kAngleTolerance;
}

// The largest gain at one elevation and its azimuth, or nothing without a row.
struct Best {
    double dbi = -std::numeric_limits<double>::infinity();
    double azimuth = 0;
    bool found = false;
};

Best BestAt(const std::vector<FarFieldSample>& pattern, double fed, double elevation) {
    Best best;
    for (const FarFieldSample& s : pattern) {
        if (!Same(Elevation(s), elevation)) continue;
        const double dbi = Dbi(PowerGain(s, fed));
        // The strict comparison keeps the first of equal gains, so the azimuth reported for a tie
        // depends on the order of the samples.
        if (!best.found || dbi > best.dbi) best = {dbi, Turned(s.phi_deg), true};
    }
    return best;
}

// The gain toward one direction of the grid; throws when the grid lacks it.
double GainToward(const std::vector<FarFieldSample>& pattern, double fed, double elevation,
                  double azimuth) {
    for (const FarFieldSample& s : pattern)
        if (Same(Elevation(s), elevation) && SameAzimuth(s.phi_deg, azimuth))
            return Dbi(PowerGain(s, fed));
    throw std::invalid_argument("the pattern has no direction at that elevation and azimuth");
}

}  // namespace

double TakeOffGain(const PatternFigures& figures, int elevation_deg) {
    // Matches whole listed elevations; nothing is interpolated between them. The position found is
    // also the index into take_off_dbi, which FiguresOfPattern fills in the same order.
    const auto at = std::find(kTakeOffElevations.begin(), kTakeOffElevations.end(), elevation_deg);
    if (at == kTakeOffElevations.end())
        throw std::invalid_argument("no take-off gain at " + std::to_string(elevation_deg) +
                                    " degrees");
    return figures.take_off_dbi[std::size_t(at - kTakeOffElevations.begin())];
}

// The pattern must hold a row at each take-off elevation, and the directions 90 degrees to either
// side of its peak. A grid that stops at azimuth 180 with its peak at 0 throws, because 270 is
// missing.
PatternFigures FiguresOfPattern(const std::vector<FarFieldSample>& pattern, double fed_watts) {
    PatternFigures figures{};
    for (std::size_t i = 0; i < kTakeOffElevations.size(); ++i) {
        const Best best = BestAt(pattern, fed_watts, kTakeOffElevations[i]);
        if (!best.found) throw std::invalid_argument("the pattern lacks a take-off elevation");
        figures.take_off_dbi[i] = best.dbi;
    }
    // The peak over the whole sky; at the zenith every azimuth is the same
    // direction, so ties keep the first.
    bool any = false;
    for (const FarFieldSample& s : pattern) {
        const double dbi = Dbi(PowerGain(s, fed_watts));
        if (!any || dbi > figures.peak_dbi) {
            figures.peak_dbi = dbi;
            figures.peak_elevation_deg = Elevation(s);
            figures.peak_azimuth_deg = Turned(s.phi_deg);
            any = true;
        }
    }
    if (!any) throw std::invalid_argument("the pattern is empty");
    // The stronger side counts, so the ratio is the smaller of the two: a peak of 8 dBi with sides
    // of -4 and -7 gives 12 dB. Sums past 360 or below 0 are turned back by SameAzimuth.
    const double side = std::max(
        GainToward(pattern, fed_watts, figures.peak_elevation_deg, figures.peak_azimuth_deg + 90),
        GainToward(pattern, fed_watts, figures.peak_elevation_deg, figures.peak_azimuth_deg - 90));
    figures.front_to_side_db = figures.peak_dbi - side;
    return figures;
}

// Runs from the horizon at `azimuth_deg` over the zenith and down the opposite side. For azimuth
// 90, the sample at phi 270 and elevation 30 lands at angle 150. A plane the grid lacks gives no
// points rather than an exception.
std::vector<CutPoint> ElevationCut(const std::vector<FarFieldSample>& pattern, double fed_watts,
                                   double azimuth_deg) {
    std::vector<CutPoint> front, back;
    for (const FarFieldSample& s : pattern) {
        const double elevation = Elevation(s);
        // A grid over the whole turn repeats phi 0 as 360: one of them.
        if (Same(s.phi_deg, 360)) continue;
        // The zenith belongs to both halves and is taken from the front one alone, or angle 90
        // would appear twice.
        if (SameAzimuth(s.phi_deg, azimuth_deg))
            front.push_back({elevation, Dbi(PowerGain(s, fed_watts))});
        else if (SameAzimuth(s.phi_deg, azimuth_deg + 180) && !Same(elevation, 90))
            back.push_back({180.0 - elevation, Dbi(PowerGain(s, fed_watts))});
    }
    const auto by_angle = [](const CutPoint& a, const CutPoint& b) {
        return a.angle_deg < b.angle_deg;
    };
    // Front angles end at 90 and back angles lie above it, so joining the two sorted halves keeps
    // the whole cut in ascending order.
    std::sort(front.begin(), front.end(), by_angle);
    std::sort(back.begin(), back.end(), by_angle);
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

std::vector<CutPoint> AzimuthCut(const std::vector<FarFieldSample>& pattern, double fed_watts,
                                 double elevation_deg) {
    // Step 1: the rows at or just under and over the elevation.
    double below = -std::numeric_limits<double>::infinity();
    // An infinity left after the loop means no row on that side. The tolerance lets a row at the
    // elevation itself serve as both `below` and `above`.
    double above = std::numeric_limits<double>::infinity();
    for (const FarFieldSample& s : pattern) {
        const double e = Elevation(s);
        if (e <= elevation_deg + kAngleTolerance) below = std::max(below, e);
        if (e >= elevation_deg - kAngleTolerance) above = std::min(above, e);
    }
    if (!std::isfinite(below) || !std::isfinite(above))
        throw std::invalid_argument("the pattern has no row around that elevation");
    // Step 2: each azimuth's power gain on both rows, weighed by nearness;
    // on a row itself the weight of the other is 0.
    const double w = Same(below, above) ? 0.0 : (elevation_deg - below) / (above - below);
    // The lower row decides the azimuths of the cut. Each must exist in the upper row when that
    // row has weight; azimuths found only in the upper row are ignored.
    std::vector<CutPoint> cut;
    for (const FarFieldSample& s : pattern) {
        if (!Same(Elevation(s), below) || Same(s.phi_deg, 360)) continue;
        double gain = PowerGain(s, fed_watts);
        if (w > 0) {
            double upper = 0;
            bool found = false;
            for (const FarFieldSample& t : pattern)
                if (Same(Elevation(t), above) && SameAzimuth(t.phi_deg, s.phi_deg)) {
                    upper = PowerGain(t, fed_watts);
                    found = true;
                    break;
                }
            if (!found) throw std::invalid_argument("the pattern's rows differ in azimuth");
            // Mixes power ratios, not decibels. At elevation 12 between rows at 10 and 15, w is
            // 0.4, so gains of 2 and 4 give 2.8, or 4.47 dBi.
            gain = (1 - w) * gain + w * upper;
        }
        cut.push_back({Turned(s.phi_deg), Dbi(gain)});
    }
    std::sort(cut.begin(), cut.end(),
              [](const CutPoint& a, const CutPoint& b) { return a.angle_deg < b.angle_deg; });
    return cut;
}

}  // namespace vantor::design
