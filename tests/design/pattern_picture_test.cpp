/*
 * Checks the polar pictures drawn from pattern cuts, as data and not as pixels: curve, rings,
 * labels, marks, notes and title in coordinates where the outer ring has radius 1. Small made-up
 * cuts with one gain go through the azimuth and elevation pictures, and the tests then look up
 * labels by their text and compare positions. The scale from gain to radius underlies both kinds
 * of picture.
 */
#include "vantor/design/pattern_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vantor::design {
namespace {

const PatternSetting kTwenty{"20 m", 14.175, "sea water", 30};

// A cut every 10 degrees of its angle with one gain, and a null at 90.
std::vector<CutPoint> Flat(double last, double dbi) {
    std::vector<CutPoint> cut;
    // The angles are whole tens, which a double holds exactly, so the comparison with 90 is
    // reliable. A last angle of 350 gives 36 points, and 180 gives 19, with index i at 10 * i
    // degrees.
    for (double angle = 0; angle <= last; angle += 10)
        cut.push_back({angle, angle == 90 ? -999.99 : dbi});
    return cut;
}

// The peak is set apart from the cuts' gains, so a test can tell which of the two a note was taken
// from.
PatternFigures Peak() {
    PatternFigures figures{};
    figures.peak_dbi = 6.04;
    figures.peak_elevation_deg = 35;
    figures.peak_azimuth_deg = 90;
    return figures;
}

// Matches the whole text, and gives null if no label has it. The pointer leads into the picture's
// own labels, so the picture must outlive it.
const PictureText* LabelNamed(const PatternPicture& picture, const std::string& text) {
    const auto at = std::find_if(picture.labels.begin(), picture.labels.end(),
                                 [&](const PictureText& t) { return t.text == text; });
    return at == picture.labels.end() ? nullptr : &*at;
}

// Unlike the label search, a part of a line is enough here.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

TEST(PatternPicture, PlacesGainsOnOneFixedScale) {
    const struct {
        // The radius is (dBi + 30) / 40, held between 0 and 1: 0 dBi gives 30 / 40 = 0.75, while
        // 14 dBi stays on the outer ring and a null falls on the centre.
        double dbi;
        double radius;
    } cases[] = {{10, 1}, {14, 1}, {0, 0.75}, {-10, 0.5}, {-30, 0}, {-31, 0}, {-999.99, 0}};
    for (const auto& c : cases) EXPECT_EQ(RadiusOfGain(c.dbi), c.radius) << c.dbi;
    // A strong band and a weak one: the same rings, labels and scale note.
    for (const double dbi : {8.0, -25.0}) {
        const PatternPicture picture =
            AzimuthPicture(Flat(350, dbi), 20, Peak(), kTwenty, Language::kEnglish);
        // The rings stand for -20, -10, 0 and +10 dBi. The centre, -30, has a label but no ring.
        EXPECT_EQ(picture.rings, (std::vector<double>{0.25, 0.5, 0.75, 1}));
        for (const char* ring : {"-30", "-20", "-10", "0", "+10", "dBi:"})
            EXPECT_NE(LabelNamed(picture, ring), nullptr) << ring;
        EXPECT_TRUE(Mentions(picture.notes, "+10 dBi outer ring to -30 dBi centre"));
    }
}

// The ring labels stand under the circle (the azimuth cut) or under the
// ground line (the elevation cut), where no curve runs.
TEST(PatternPicture, KeepsTheRingLabelsOffTheCurve) {
    const PatternPicture whole =
        AzimuthPicture(Flat(350, 9.0), 20, Peak(), kTwenty, Language::kEnglish);
    EXPECT_LT(LabelNamed(whole, "-10")->at.y, -1);
    const PatternPicture half = ElevationPicture(ElevationPlane::kAcrossWire, Flat(180, 9.0),
                                                 Peak(), kTwenty, Language::kEnglish);
    EXPECT_LT(LabelNamed(half, "-10")->at.y, 0);
    // The small allowance is for rounding: the sine of 180 degrees does not come out as exactly 0
    // in floating point.
    for (const PicturePoint& p : half.curve) EXPECT_GE(p.y, -1e-12);
}

TEST(PatternPicture, DrawsTheAzimuthAsACompass) {
    // Bearings run clockwise from the top, so x goes with the sine and y with the cosine, the
    // reverse of the usual polar angle.
    const struct {
        double bearing;
        double x, y;
    } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}};
    for (const auto& c : cases) {
        const PicturePoint p = CompassPoint(c.bearing, 1);
        EXPECT_NEAR(p.x, c.x, 1e-12) << c.bearing;
        EXPECT_NEAR(p.y, c.y, 1e-12) << c.bearing;
    }
    // The 36 points of the cut become 37, as the first is repeated at the end to close the curve.
    const PatternPicture picture =
        AzimuthPicture(Flat(350, 0.0), 25, Peak(), kTwenty, Language::kEnglish);
    // The curve starts up (azimuth 0), turns right, and closes.
    ASSERT_EQ(picture.curve.size(), 37u);
    EXPECT_NEAR(picture.curve[0].x, 0, 1e-12);
    EXPECT_GT(picture.curve[1].x, 0);
    EXPECT_EQ(picture.curve.back().y, picture.curve.front().y);
    EXPECT_EQ(picture.curve[9].x, 0);  // the null at 90: the centre
    // The wire along the vertical, its ends named, and the 0 explained.
    ASSERT_EQ(picture.wire.size(), 1u);
    EXPECT_NEAR(picture.wire[0].to.y, 1, 1e-12);
    EXPECT_NEAR(picture.wire[0].from.y, -1, 1e-12);
    // The names of the wire's ends stand beyond radius 1, outside the outer ring.
    EXPECT_GT(LabelNamed(picture, "0 tall mast")->at.y, 1);
    EXPECT_LT(LabelNamed(picture, "180 short mast")->at.y, -1);
    EXPECT_TRUE(Mentions(picture.notes, "0 deg = along the wire, towards the tall mast"));
    EXPECT_TRUE(Mentions(picture.title, "Azimuth at 25 deg elevation"));
}

// 0 at the horizon on both sides, 90 at the zenith; the sides named.
TEST(PatternPicture, LabelsTheElevationsOnBothSides) {
    // Past the zenith the elevation is 180 less the angle, so 120 reads as 60 on the far side.
    const struct {
        double angle;
        double elevation;
    } cases[] = {{0, 0}, {30, 30}, {90, 90}, {120, 60}, {150, 30}, {180, 0}};
    for (const auto& c : cases) EXPECT_EQ(ElevationOfAngle(c.angle), c.elevation) << c.angle;

    const PatternPicture across = ElevationPicture(ElevationPlane::kAcrossWire, Flat(180, -3.0),
                                                   Peak(), kTwenty, Language::kEnglish);
    std::vector<std::string> left, right;
    // Labels below the ground line, such as those of the rings, are left out. The 90 stands at
    // about x = 0, where rounding could give either sign, so the limit of -0.1 puts it firmly with
    // the right side. The lists keep the order of the labels, which therefore run from 0 on the
    // right over the zenith to 0 on the left.
    for (const PictureText& label : across.labels)
        if (label.at.y >= 0) (label.at.x < -0.1 ? left : right).push_back(label.text);
    EXPECT_EQ(right, (std::vector<std::string>{"0", "30", "60", "90"}));
    EXPECT_EQ(left, (std::vector<std::string>{"60", "30", "0"}));
    // Angle 0 of the cut lies on the right, so the side named there is the one the cut starts
    // from.
    EXPECT_GT(LabelNamed(across, "azimuth 90 side")->at.x, 0);
    EXPECT_LT(LabelNamed(across, "azimuth 270 side")->at.x, 0);
    EXPECT_TRUE(Mentions(across.title, "across the wire"));
    const PatternPicture along = ElevationPicture(ElevationPlane::kAlongWire, Flat(180, -3.0),
                                                  Peak(), kTwenty, Language::kEnglish);
    EXPECT_GT(LabelNamed(along, "tall mast side")->at.x, 0);
    EXPECT_LT(LabelNamed(along, "short mast side")->at.x, 0);
}

TEST(PatternPicture, MarksTheTakeOffGainsAndStatesThePeak) {
    std::vector<CutPoint> cut = Flat(180, -3.0);
    cut[1].gain_dbi = -12.34;  // 10 degrees
    const PatternPicture picture =
        ElevationPicture(ElevationPlane::kAcrossWire, cut, Peak(), kTwenty, Language::kEnglish);
    ASSERT_EQ(picture.marks.size(), 3u);
    EXPECT_EQ(picture.marks[0].text, "-12.3 dBi");
    EXPECT_EQ(picture.marks[1].text, "-3.0 dBi");
    // The mark sits at the unrounded gain, radius (-12.34 + 30) / 40 = 0.4415, though its text is
    // rounded to one decimal.
    const PicturePoint ten = HalfCirclePoint(10, RadiusOfGain(-12.34));
    EXPECT_EQ(picture.marks[0].at.x, ten.x);
    EXPECT_EQ(picture.marks[0].at.y, ten.y);
    // The cut itself never rises above -3.0 dBi, so the 6.0 must come from the figures passed in,
    // rounded from 6.04.
    EXPECT_TRUE(Mentions(picture.notes, "Peak 6.0 dBi at 35 deg elevation, azimuth 90 deg"));
}

TEST(PatternPicture, TitlesNameTheBandGroundAndTilt) {
    const struct {
        Language language;
        const char* title;
    } cases[] = {
        {Language::kEnglish, "20 m at 14.175 MHz, sea water, tilt 30 deg"},
        {Language::kFrench, "20 m a 14.175 MHz, sea water, inclinaison 30 degres"},
    };
    // Both kinds of picture share the same first title line. The band and the ground appear in it
    // just as the setting gives them, so "sea water" stays as it is in the French title.
    for (const auto& c : cases) {
        EXPECT_EQ(AzimuthPicture(Flat(350, 0.0), 20, Peak(), kTwenty, c.language).title.front(),
                  c.title);
        EXPECT_EQ(ElevationPicture(ElevationPlane::kAlongWire, Flat(180, 0.0), Peak(), kTwenty,
                                   c.language)
                      .title.front(),
                  c.title);
    }
}

}  // namespace
}  // namespace vantor::design
