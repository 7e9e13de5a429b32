#include "vantor/design/pattern_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace vantor::design {
namespace {

// The power fed in for which PowerGain is |E|^2.
const double kUnitFed = 4 * std::numbers::pi / (2 * kFreeSpaceImpedance);

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// A hemisphere grid (phi 0 to 360, the end repeated) whose gain toward
// (elevation, azimuth) is gain(elevation, azimuth).
std::vector<FarFieldSample> Pattern(int step, const std::function<double(double, double)>& gain) {
    std::vector<FarFieldSample> pattern;
    for (int phi = 0; phi <= 360; phi += step)
        for (int theta = 0; theta <= 90; theta += step)
            pattern.push_back({double(theta),
                               double(phi),
                               {std::sqrt(gain(90.0 - theta, double(phi))), 0.0},
                               {0.0, 0.0}});
    return pattern;
}

// A lobe toward azimuth 40 at 20 degrees of elevation, four times the gain
// at right angles to it.
double Lobe(double elevation, double azimuth) {
    const double across = std::cos(Radians(azimuth - 40));
    return (1 + 3 * across * across) * std::exp(-std::pow((elevation - 20) / 15, 2));
}

TEST(PatternFigures, FindTheLobeItsTakeOffGainsAndItsSides) {
    const PatternFigures f = FiguresOfPattern(Pattern(10, Lobe), kUnitFed);
    EXPECT_NEAR(f.peak_dbi, 10 * std::log10(4.0), 1e-9);
    EXPECT_EQ(f.peak_elevation_deg, 20);
    EXPECT_EQ(f.peak_azimuth_deg, 40);
    EXPECT_NEAR(f.front_to_side_db, 10 * std::log10(4.0), 1e-9);
    const double off_by_ten = 10 * std::log10(4 * std::exp(-std::pow(10.0 / 15, 2)));
    EXPECT_NEAR(f.take_off_dbi[0], off_by_ten, 1e-9);  // 10 degrees
    EXPECT_NEAR(f.take_off_dbi[1], f.peak_dbi, 1e-9);  // 20
    EXPECT_NEAR(f.take_off_dbi[2], off_by_ten, 1e-9);  // 30
}

// A round pattern has no front: the sides are as strong as the peak.
TEST(PatternFigures, ARoundPatternHasNoFrontToSide) {
    const PatternFigures f = FiguresOfPattern(
        Pattern(5, [](double elevation, double) { return elevation / 90; }), kUnitFed);
    EXPECT_EQ(f.peak_elevation_deg, 90);
    EXPECT_NEAR(f.front_to_side_db, 0, 1e-12);
    EXPECT_NEAR(f.take_off_dbi[1], 10 * std::log10(20.0 / 90), 1e-9);
}

TEST(PatternFigures, NeedTheTakeOffElevationsInTheGrid) {
    EXPECT_THROW(FiguresOfPattern(Pattern(15, Lobe), kUnitFed), std::invalid_argument);
}

TEST(TakeOffGain, ReadsTheGainAtEachReportedElevation) {
    PatternFigures f{};
    f.take_off_dbi = {-1.5, 2.25, 4.0};
    const struct {
        int elevation;
        double dbi;
    } cases[] = {{10, -1.5}, {20, 2.25}, {30, 4.0}};
    for (const auto& c : cases) EXPECT_EQ(TakeOffGain(f, c.elevation), c.dbi) << c.elevation;
    EXPECT_EQ(TakeOffGain(f, kBandTableElevation), 2.25);
}

TEST(TakeOffGain, RefusesAnElevationWithoutAGain) {
    const PatternFigures f{};
    for (const int elevation : {0, 15, 25, 90})
        EXPECT_THROW(TakeOffGain(f, elevation), std::invalid_argument) << elevation;
}

TEST(PatternCuts, RunOverTheSkyAndAroundTheHorizon) {
    const std::vector<FarFieldSample> pattern = Pattern(10, Lobe);
    const std::vector<CutPoint> elevation = ElevationCut(pattern, kUnitFed, 40);
    ASSERT_EQ(elevation.size(), 19u);  // 0 to 90 toward 40, then 100 to 180 toward 220
    for (std::size_t i = 0; i < elevation.size(); ++i) {
        EXPECT_EQ(elevation[i].angle_deg, 10.0 * double(i));
        const double along = i <= 9 ? elevation[i].angle_deg : 180 - elevation[i].angle_deg;
        const double azimuth = i <= 9 ? 40 : 220;
        EXPECT_NEAR(elevation[i].gain_dbi, 10 * std::log10(Lobe(along, azimuth)), 1e-9) << i;
    }
    // Along azimuth 0 the grid's repeated phi 360 is not a second point.
    EXPECT_EQ(ElevationCut(pattern, kUnitFed, 0).size(), 19u);
    EXPECT_EQ(ElevationCut(pattern, kUnitFed, 180).size(), 19u);
    const std::vector<CutPoint> azimuth = AzimuthCut(pattern, kUnitFed, 20);
    ASSERT_EQ(azimuth.size(), 36u);
    EXPECT_EQ(azimuth.front().angle_deg, 0);
    EXPECT_EQ(azimuth.back().angle_deg, 350);
    EXPECT_NEAR(azimuth[4].gain_dbi, 10 * std::log10(4.0), 1e-9);
}

// Between two rows the power gain (not the dB) goes linearly with the
// elevation: a quarter of the way from 20 to 30 degrees, at 22.5.
TEST(PatternCuts, InterpolateAnAzimuthCutBetweenRows) {
    const std::vector<FarFieldSample> pattern = Pattern(10, Lobe);
    const struct {
        double elevation;
        double below, above, weight;
    } cases[] = {{22.5, 20, 30, 0.25}, {25, 20, 30, 0.5}, {1, 0, 10, 0.1}, {89, 80, 90, 0.9}};
    for (const auto& c : cases) {
        const std::vector<CutPoint> cut = AzimuthCut(pattern, kUnitFed, c.elevation);
        ASSERT_EQ(cut.size(), 36u) << c.elevation;
        for (const CutPoint& point : cut) {
            const double gain = (1 - c.weight) * Lobe(c.below, point.angle_deg) +
                                c.weight * Lobe(c.above, point.angle_deg);
            EXPECT_NEAR(point.gain_dbi, 10 * std::log10(gain), 1e-9)
                << c.elevation << " " << point.angle_deg;
        }
    }
    // Above the grid's last row there is nothing to interpolate from.
    std::vector<FarFieldSample> low;
    for (const FarFieldSample& s : pattern)
        if (s.theta_deg >= 50) low.push_back(s);
    EXPECT_THROW(AzimuthCut(low, kUnitFed, 45), std::invalid_argument);
}

TEST(PatternCuts, FloorANullAtNec2csFloor) {
    const std::vector<CutPoint> cut =
        AzimuthCut(Pattern(10, [](double, double) { return 0.0; }), kUnitFed, 0);
    for (const CutPoint& point : cut) EXPECT_EQ(point.gain_dbi, -999.99);
}

}  // namespace
}  // namespace vantor::design
