#include "vantor/design/pattern_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vantor/design/wording.h"

namespace vantor::design {
namespace {

constexpr int kSpokeStepDeg = 30;
// The spokes' labels stand just outside the outer ring.
constexpr double kLabelRadius = 1.07;
// The ring scale runs under the ground line (the elevation cut), or under
// the circle (the azimuth cut), where the curve never goes.
constexpr double kHalfScaleY = -0.07;
constexpr double kWholeScaleY = -1.2;
constexpr double kSideNameY = -0.18;
constexpr double kSideNameX = kFrameHalfWidth - 0.05;
// The unit's gap left of the centre's gain on the ring scale.
constexpr double kUnitGap = 0.08;
// The frame's bottom: under the side names (the elevation cut) or the ring
// scale (the azimuth cut).
constexpr double kHalfBottom = -0.3;
constexpr double kWholeBottom = -1.32;

constexpr Message kTitle{"{1} at {2} MHz, {3}, tilt {4} deg",
                         "{1} a {2} MHz, {3}, inclinaison {4} degres"};
constexpr Message kAcrossTitle{"Elevation across the wire (azimuth 90 and 270)",
                               "Elevation en travers du fil (azimut 90 et 270)"};
constexpr Message kAlongTitle{"Elevation along the wire (azimuth 0 and 180)",
                              "Elevation le long du fil (azimut 0 et 180)"};
constexpr Message kAzimuthTitle{"Azimuth at {1} deg elevation", "Azimut a {1} degres d'elevation"};
constexpr Message kSideOf{"azimuth {1} side", "cote azimut {1}"};
constexpr Message kTallSide{"tall mast side", "cote grand mat"};
constexpr Message kShortSide{"short mast side", "cote petit mat"};
constexpr Message kTallMast{"{1} tall mast", "{1} grand mat"};
constexpr Message kShortMast{"{1} short mast", "{1} petit mat"};
constexpr Message kScale{"Scale: {1} dBi outer ring to {2} dBi centre, rings every {3} dB",
                         "Echelle : {1} dBi au cercle exterieur, {2} dBi au centre, cercles tous "
                         "les {3} dB"};
constexpr Message kPeak{"Peak {1} dBi at {2} deg elevation, azimuth {3} deg",
                        "Maximum {1} dBi a {2} degres d'elevation, azimut {3} degres"};
constexpr Message kMarks{"Dots: the gain at {1} deg elevation, right-hand side",
                         "Points : le gain a {1} degres d'elevation, cote droit"};
constexpr Message kNorth{"0 deg = along the wire, towards the tall mast; clockwise",
                         "0 degre = le long du fil, vers le grand mat ; sens horaire"};
constexpr Message kDbi{"{1} dBi", "{1} dBi"};

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Degrees or decibels to the nearest whole one, as the angles are written.
std::string Whole(double value) { return FigureNumber(kAngleFigure, value); }

// A gain with its sign, as the scale's: +10, 0, -20.
std::string Signed(double dbi) { return (dbi > 0 ? "+" : "") + Whole(dbi); }

std::string TitleLine(const PatternSetting& s, Language language) {
    return Say(kTitle, language,
               {s.band, FigureNumber(kFrequencyFigure, s.centre_mhz), s.ground,
                std::to_string(s.tilt_deg)});
}

std::string PeakLine(const PatternFigures& f, Language language) {
    return Say(kPeak, language,
               {FigureNumber(kGainFigure, f.peak_dbi, language),
                FigureNumber(kAngleFigure, f.peak_elevation_deg),
                FigureNumber(kAngleFigure, f.peak_azimuth_deg)});
}

std::string ScaleLine(Language language) {
    return Say(kScale, language, {Signed(kOuterRingDbi), Signed(kInnerDbi), Whole(kRingStepDb)});
}

PictureText::Anchor AnchorFor(double x) {
    if (x > 0.1) return PictureText::Anchor::kLeft;
    if (x < -0.1) return PictureText::Anchor::kRight;
    return PictureText::Anchor::kCentre;
}

// The rings, and their gains along a line under the chart from the centre
// to the right, at height y: the centre's gain, then each ring's; the unit
// left of the centre, where the line is empty (beside the outer ring's
// gain it would run into the next one on a small chart).
void AddRings(PatternPicture& picture, double y) {
    for (double dbi = kInnerDbi; dbi <= kOuterRingDbi; dbi += kRingStepDb) {
        const double r = RadiusOfGain(dbi);
        if (r > 0) picture.rings.push_back(r);
        picture.labels.push_back({{r, y}, Signed(dbi), PictureText::Anchor::kCentre});
    }
    picture.labels.push_back({{-kUnitGap, y}, "dBi:", PictureText::Anchor::kRight});
}

}  // namespace

double RadiusOfGain(double gain_dbi) {
    const double span = kOuterRingDbi - kInnerDbi;
    return std::clamp((gain_dbi - kInnerDbi) / span, 0.0, 1.0);
}

PicturePoint CompassPoint(double bearing_deg, double r) {
    return {r * std::sin(Radians(bearing_deg)), r * std::cos(Radians(bearing_deg))};
}

PicturePoint HalfCirclePoint(double angle_deg, double r) {
    return {r * std::cos(Radians(angle_deg)), r * std::sin(Radians(angle_deg))};
}

double ElevationOfAngle(double angle_deg) { return angle_deg <= 90 ? angle_deg : 180 - angle_deg; }

PatternPicture ElevationPicture(ElevationPlane plane, const std::vector<CutPoint>& cut,
                                const PatternFigures& figures, const PatternSetting& setting,
                                Language language) {
    const bool across = plane == ElevationPlane::kAcrossWire;
    PatternPicture picture{};
    picture.half = true;
    picture.bottom = kHalfBottom;
    picture.title = {TitleLine(setting, language),
                     Say(across ? kAcrossTitle : kAlongTitle, language)};
    for (int angle = 0; angle <= 180; angle += kSpokeStepDeg) {
        const PicturePoint end = HalfCirclePoint(angle, 1);
        picture.spokes.push_back({{0, 0}, end});
        const PicturePoint at = HalfCirclePoint(angle, kLabelRadius);
        picture.labels.push_back({at, Whole(ElevationOfAngle(angle)), AnchorFor(at.x)});
    }
    // The sides' names from the frame's edges inward: room for both on a
    // small chart.
    picture.labels.push_back({{kSideNameX, kSideNameY},
                              across ? Say(kSideOf, language, {"90"}) : Say(kTallSide, language),
                              PictureText::Anchor::kRight});
    picture.labels.push_back({{-kSideNameX, kSideNameY},
                              across ? Say(kSideOf, language, {"270"}) : Say(kShortSide, language),
                              PictureText::Anchor::kLeft});
    AddRings(picture, kHalfScaleY);
    for (const CutPoint& point : cut)
        picture.curve.push_back(HalfCirclePoint(point.angle_deg, RadiusOfGain(point.gain_dbi)));
    std::string marked;
    for (const int elevation : kTakeOffElevations) {
        const auto at = std::find_if(cut.begin(), cut.end(), [elevation](const CutPoint& p) {
            return p.angle_deg == elevation;
        });
        if (at == cut.end()) continue;
        picture.marks.push_back(
            {HalfCirclePoint(elevation, RadiusOfGain(at->gain_dbi)),
             Say(kDbi, language, {FigureNumber(kGainFigure, at->gain_dbi, language)}),
             PictureText::Anchor::kLeft});
        marked += (marked.empty() ? "" : ", ") + std::to_string(elevation);
    }
    picture.notes = {PeakLine(figures, language), Say(kMarks, language, {marked}),
                     ScaleLine(language)};
    return picture;
}

PatternPicture AzimuthPicture(const std::vector<CutPoint>& cut, int elevation_deg,
                              const PatternFigures& figures, const PatternSetting& setting,
                              Language language) {
    PatternPicture picture{};
    picture.half = false;
    picture.bottom = kWholeBottom;
    picture.title = {TitleLine(setting, language),
                     Say(kAzimuthTitle, language, {std::to_string(elevation_deg)})};
    for (int bearing = 0; bearing < 360; bearing += kSpokeStepDeg) {
        picture.spokes.push_back({{0, 0}, CompassPoint(bearing, 1)});
        const PicturePoint at = CompassPoint(bearing, kLabelRadius);
        const std::string number = std::to_string(bearing);
        const std::string text = bearing == 0     ? Say(kTallMast, language, {number})
                                 : bearing == 180 ? Say(kShortMast, language, {number})
                                                  : number;
        picture.labels.push_back({at, text, AnchorFor(at.x)});
    }
    AddRings(picture, kWholeScaleY);
    // The wire seen from above: a line from the short mast to the tall one.
    picture.wire.push_back({CompassPoint(180, 1), CompassPoint(0, 1)});
    for (const CutPoint& point : cut)
        picture.curve.push_back(CompassPoint(point.angle_deg, RadiusOfGain(point.gain_dbi)));
    if (!picture.curve.empty()) picture.curve.push_back(picture.curve.front());
    picture.notes = {Say(kNorth, language), PeakLine(figures, language), ScaleLine(language)};
    return picture;
}

}  // namespace vantor::design
