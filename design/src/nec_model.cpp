#include "vantor/design/nec_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "vantor/antenna_facts.h"
#include "vantor/design/tilt_choices.h"
#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

// The axis's direction in the vertical plane: the sine is the drawing's
// factor for the tilt (exactly 1/2 at 30 degrees), the cosine follows from it.
struct Axis {
    double sine;
    double cosine;
};

Axis AxisFor(int tilt_degrees) {
    const double sine = RequireTiltChoice(tilt_degrees).sine;
    return {sine, std::sqrt(1.0 - sine * sine)};
}

// A point at `along` metres up the axis from the short mast's apex and
// `across` metres off it, upwards at right angles in the vertical plane.
Point3 OnAntenna(const Axis& axis, double along, double across) {
    return Point3{along * axis.cosine - across * axis.sine, 0.0,
                  kShortMastApexHeight + along * axis.sine + across * axis.cosine};
}

int Middle(int segments) { return (segments + 1) / 2; }

std::string LoadComment(double load_ohms) {
    return "Load " + FormatPlain(load_ohms, 6) +
           " ohms mid upper conductor, feed mid lower conductor";
}

}  // namespace

std::vector<double> NecSweep::Frequencies() const {
    std::vector<double> frequencies;
    for (int i = 0; i < points; ++i) frequencies.push_back(Frequency(i));
    return frequencies;
}

NecModel WithLoadOhms(const NecModel& model, double load_ohms) {
    NecModel loaded = model;
    if (!loaded.load) return loaded;
    std::replace(loaded.comments.begin(), loaded.comments.end(), LoadComment(loaded.load->ohms),
                 LoadComment(load_ohms));
    loaded.load->ohms = load_ohms;
    return loaded;
}

double HighestWireHeight(const NecModel& model) {
    double highest = -std::numeric_limits<double>::infinity();
    for (const NecWire& wire : model.wires) highest = std::max({highest, wire.start.z, wire.end.z});
    return highest;
}

int SegmentCount(double length, double longest, bool odd) {
    int count = std::max(1, static_cast<int>(std::ceil(length / longest)));
    if (odd && count % 2 == 0) ++count;
    return count;
}

NecModel BuildAntennaModel(const AntennaDimensions& d, const AntennaModelOptions& options) {
    if (!(d.F > 0) || !std::isfinite(d.F))
        throw std::invalid_argument("the lowest frequency must be a positive number");
    if (!(options.wire_radius > 0) || !std::isfinite(options.wire_radius))
        throw std::invalid_argument("the wire radius must be a positive number");
    if (options.sweep_points < 2)
        throw std::invalid_argument("a sweep needs at least two frequencies");
    const Axis axis = AxisFor(options.tilt_degrees);

    // Step 1: the four corners of the loop. The conductors run from C to
    // C + 2B along the axis, half the spacing A on either side of it.
    const double near_end = d.C;
    const double far_end = d.C + 2.0 * d.B;
    const double half_spacing = d.A / 2.0;
    const Point3 upper_near = OnAntenna(axis, near_end, half_spacing);
    const Point3 upper_far = OnAntenna(axis, far_end, half_spacing);
    const Point3 lower_near = OnAntenna(axis, near_end, -half_spacing);
    const Point3 lower_far = OnAntenna(axis, far_end, -half_spacing);

    // Step 2: segments, from the shortest wavelength of the sweep.
    const double top_frequency = kRangeFactor * d.F;
    const double longest_segment = kSpeedOfLight / top_frequency / kSegmentsPerWavelength;
    const int conductor_segments = SegmentCount(2.0 * d.B, longest_segment, true);
    const double conductor_segment = 2.0 * d.B / conductor_segments;
    const int spacer_segments = std::max(1, static_cast<int>(std::lround(d.A / conductor_segment)));

    // Step 3: the wires. Ends that meet are the same doubles, so the solver
    // joins them into one loop.
    const double r = options.wire_radius;
    NecModel model;
    model.comments = {
        "Vantor antenna for " + FormatDecimals(d.F, 3) + " MHz: tilted terminated folded dipole",
        "A " + FormatDecimals(d.A, 3) + " m, B " + FormatDecimals(d.B, 3) + " m, C " +
            FormatDecimals(d.C, 3) + " m, T " + FormatDecimals(d.T, 3) + " m, tilt " +
            std::to_string(options.tilt_degrees) + " deg",
        LoadComment(options.load_ohms),
    };
    model.wires = {
        {kUpperConductorTag, conductor_segments, upper_near, upper_far, r},
        {kLowerConductorTag, conductor_segments, lower_near, lower_far, r},
        {kShortEndSpacerTag, spacer_segments, lower_near, upper_near, r},
        {kTallEndSpacerTag, spacer_segments, lower_far, upper_far, r},
    };
    model.wire_conductivity = kCopperConductivity;
    model.load = NecLoad{{kUpperConductorTag, Middle(conductor_segments)}, options.load_ohms};
    model.feed = NecSegment{kLowerConductorTag, Middle(conductor_segments)};
    model.ground = options.ground;
    model.sweep =
        NecSweep{d.F, (top_frequency - d.F) / (options.sweep_points - 1), options.sweep_points};
    return model;
}

}  // namespace vantor::design
