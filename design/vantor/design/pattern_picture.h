// What a pattern's polar chart shows, toolkit-free: the rings, spokes,
// labels, the cut's curve and the lines of text around it, placed on a
// circle of radius 1 about the origin (x to the right, y up). The gnuplot
// script (pattern_plot.h) and the window's chart (PatternChart) each only
// map this onto their own canvas, so that the two pictures agree.
//
// The scale is the same for every band: the outer ring is kOuterRingDbi,
// the centre kInnerDbi, rings every kRingStepDb; a gain under the centre's
// (a null) sits at the centre.
#pragma once

#include <string>
#include <vector>

#include "vantor/design/figures.h"
#include "vantor/design/pattern_figures.h"

namespace vantor::design {

inline constexpr double kOuterRingDbi = 10.0;
inline constexpr double kInnerDbi = -30.0;
inline constexpr double kRingStepDb = 10.0;

// The take-off angle of the azimuth cut: 20 degrees unless another whole
// number of degrees, 1 to 89, is asked (at 0 over ground the cut is a null,
// at 90 a point).
inline constexpr int kDefaultCutElevation = 20;
inline constexpr int kLowestCutElevation = 1;
inline constexpr int kHighestCutElevation = 89;

struct PicturePoint {
    double x;
    double y;
};

struct PictureText {
    enum class Anchor { kLeft, kCentre, kRight };
    PicturePoint at;
    std::string text;
    Anchor anchor;
};

struct PictureLine {
    PicturePoint from;
    PicturePoint to;
};

// The frame every picture leaves round its circle for the labels, in the
// picture's units: from -kFrameHalfWidth to kFrameHalfWidth across, from
// the picture's `bottom` up to kFrameTop; the title's lines go over it,
// the notes under it.
inline constexpr double kFrameHalfWidth = 1.45;
inline constexpr double kFrameTop = 1.2;

struct PatternPicture {
    bool half;                        // the upper half circle alone (an elevation cut)
    double bottom;                    // the frame's lowest y, under the ring scale
    std::vector<std::string> title;   // lines over the chart
    std::vector<double> rings;        // radii, the outer one 1
    std::vector<PictureLine> spokes;  // dotted, like the rings
    std::vector<PictureLine> wire;    // the wire's direction, a solid line
    std::vector<PictureText> labels;  // on and around the circle
    std::vector<PicturePoint> curve;  // the cut, closed for a whole circle
    std::vector<PictureText> marks;   // dots on the curve, with their gains
    std::vector<std::string> notes;   // lines under the chart
};

// Where a gain lies along a spoke, 0 (the centre) to 1 (the outer ring):
//   10 dBi -> 1    -10 dBi -> 0.5    -30 dBi -> 0    -999.99 -> 0    14 -> 1
double RadiusOfGain(double gain_dbi);

// A compass bearing (0 up, 90 to the right, clockwise) at radius r:
//   (0, 1) -> (0, 1)    (90, 1) -> (1, 0)    (180, 0.5) -> (0, -0.5)
PicturePoint CompassPoint(double bearing_deg, double r);

// An elevation cut's angle (0 to 180 over the half circle, ElevationCut's)
// at radius r: 0 is the right-hand horizon, 90 the zenith, 180 the left.
PicturePoint HalfCirclePoint(double angle_deg, double r);

// The elevation a half circle's angle stands for: 0..90 on the right, then
// 90..0 on the left:   30 -> 30    90 -> 90    150 -> 30    180 -> 0
double ElevationOfAngle(double angle_deg);

// What the picture's title says of the band: its name, centre, ground and tilt.
struct PatternSetting {
    std::string band;  // "20 m"
    double centre_mhz;
    std::string ground;  // GroundName's, in the picture's language
    int tilt_deg;
};

// The elevation cut in the vertical plane across the wire (azimuth 90 on
// the right, 270 on the left), or along it (the tall mast's side, azimuth 0,
// on the right). The gains at kTakeOffElevations on the right-hand side are
// marked; the peak over the whole sky is stated.
enum class ElevationPlane { kAcrossWire, kAlongWire };
PatternPicture ElevationPicture(ElevationPlane plane, const std::vector<CutPoint>& cut,
                                const PatternFigures& figures, const PatternSetting& setting,
                                Language language);

// The azimuth cut (AzimuthCut's, azimuth 0 to 360) at `elevation_deg`, as
// a compass: azimuth 0, along the wire towards the tall mast, up; 90 to the
// right.
PatternPicture AzimuthPicture(const std::vector<CutPoint>& cut, int elevation_deg,
                              const PatternFigures& figures, const PatternSetting& setting,
                              Language language);

}  // namespace vantor::design
