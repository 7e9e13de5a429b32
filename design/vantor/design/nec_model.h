// A wire model for the NEC-2 method-of-moments solver, and the model of the
// antenna as built.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vantor/antenna_facts.h"
#include "vantor/dimensions.h"

namespace vantor::design {

// A point in metres. x runs along the ground from the short mast towards the
// tall mast, y across, z up from the ground.
struct Point3 {
    double x, y, z;
};

// A straight wire of `segments` equal segments, numbered 1.. from `start`.
struct NecWire {
    int tag;
    int segments;
    Point3 start;
    Point3 end;
    double radius;  // metres
};

// One segment of one wire.
struct NecSegment {
    int tag;
    int segment;
};

// A resistance in series with one segment.
struct NecLoad {
    NecSegment at;
    double ohms;
};

// The ground under the wires: one of finite conductivity, solved with the
// Sommerfeld-Norton method, or a perfect conductor (an image, GN 1), whose
// permittivity and conductivity mean nothing.
struct NecGround {
    double relative_permittivity;
    double conductivity;  // S/m
    bool perfect = false;

    friend bool operator==(const NecGround&, const NecGround&) = default;
};

// Equally spaced frequencies: start, start + step, ... (`points` of them).
struct NecSweep {
    double start_mhz;
    double step_mhz;
    int points;

    double Frequency(int index) const { return start_mhz + step_mhz * index; }
    double Last() const { return Frequency(points - 1); }
    // Every frequency of the sweep, rising.
    std::vector<double> Frequencies() const;
};

// Everything a deck states. A voltage source of 1 V drives the feed segment.
struct NecModel {
    std::vector<std::string> comments;
    std::vector<NecWire> wires;
    std::optional<double> wire_conductivity;  // S/m for every wire; none: perfect
    std::optional<NecLoad> load;
    NecSegment feed;
    std::optional<NecGround> ground;  // none: free space
    NecSweep sweep;
};

// The ground under the antenna unless told otherwise: the "average ground" of
// amateur antenna modelling (relative permittivity 13, conductivity 5 mS/m,
// the ARRL Antenna Book's average soil), which lies between the medium dry
// ground (15, 1 mS/m) and the wet ground (30, 10 mS/m) of ITU-R P.527.
inline constexpr NecGround kAverageGround{13.0, 0.005};
inline constexpr NecGround kPerfectGround{1.0, 0.0, true};

// Bare copper wire of 2 mm diameter.
inline constexpr double kDefaultWireRadius = 0.001;

// Annealed copper, 100 % IACS: 58.0 MS/m.
inline constexpr double kCopperConductivity = 5.8e7;

// 81 points from F to 5F: a step of F / 20, fine enough to follow every
// swing of the impedance over the four octaves of the range.
inline constexpr int kDefaultSweepPoints = 81;

// The wires are cut into segments of at most a twentieth of the shortest
// wavelength of the sweep (at 5F).
inline constexpr int kSegmentsPerWavelength = 20;

// Speed of light in vacuum, m/us: a wavelength in metres is this over the
// frequency in MHz.
inline constexpr double kSpeedOfLight = 299.792458;

// Tags of the four wires of the antenna.
inline constexpr int kUpperConductorTag = 1;  // carries the load
inline constexpr int kLowerConductorTag = 2;  // carries the feed (balun)
inline constexpr int kShortEndSpacerTag = 3;  // end spacer by the short mast
inline constexpr int kTallEndSpacerTag = 4;   // end spacer by the tall mast

struct AntennaModelOptions {
    double wire_radius = kDefaultWireRadius;  // metres
    int tilt_degrees = vantor::kTiltDegrees;  // one of kTiltChoices
    double load_ohms = 650.0;
    int sweep_points = kDefaultSweepPoints;  // 2 or more
    std::optional<NecGround> ground = kAverageGround;
};

// The antenna as built, for its dimensions (F > 0):
//  - the axis rises from the apex on the short mast, 1.85 m above the
//    ground, to the apex on the tall mast, at the calculator's height for
//    the tilt (H20, H30 or H40): its sine is the drawing's factor of T;
//  - the two conductors lie in the vertical plane of the axis, A apart and
//    symmetric about it, each 2B long and starting C along the axis from
//    each apex; the two end spacers join them into one closed loop (the end
//    triangles and tie lines are rope and are left out);
//  - the load is a series resistance on the middle segment of the upper
//    conductor, the feed a voltage source on the middle segment of the lower
//    one; the wires are copper;
//  - the sweep runs from F to 5F.
// Each conductor has the least odd number of segments that keeps them within
// a twentieth of a wavelength at 5F; each spacer has segments about as long
// as the conductors' (at least one).
// Throws std::invalid_argument for F <= 0 or not finite, a radius <= 0,
// a tilt the drawing does not give, or fewer than 2 sweep points.
NecModel BuildAntennaModel(const AntennaDimensions& dimensions,
                           const AntennaModelOptions& options = {});

// The same model with its load resistor of `load_ohms`, the comment that
// names the load too, as BuildAntennaModel would write it; a model with no
// load is returned as it is.
NecModel WithLoadOhms(const NecModel& model, double load_ohms);

// The height of the model's highest wire end, in metres: for the antenna,
// the upper conductor's end by the tall mast. The rope triangle up to the
// tall mast's apex H is left out, so it stands A/2 cos(tilt) - C sin(tilt)
// above H: 4.420 m for H20 = 4.38 m at 14.2 MHz, 11.303 m for H40 = 11.38 m
// at 7.1 MHz.
double HighestWireHeight(const NecModel& model);

// The least number of segments, odd when `odd` is set, that cuts `length`
// into segments no longer than `longest` (both > 0).
//   (14.08, 0.422, true) -> 35     (0.42, 0.40, false) -> 2
int SegmentCount(double length, double longest, bool odd);

}  // namespace vantor::design
