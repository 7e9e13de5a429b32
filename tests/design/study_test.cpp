#include "vantor/design/study.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantor::design {
namespace {

// The sweep stays as it is, first; each band adds its edges and centre
// unless the sweep already has them.
TEST(StudyFrequencies, AddsTheBandPointsAfterTheSweep) {
    const NecSweep sweep{7.1, 0.355, 81};
    const std::vector<AmateurBand> bands = BandsInRange(1, 7.1, 35.5);
    const std::vector<double> frequencies = StudyFrequencies(sweep, bands);
    for (int i = 0; i < sweep.points; ++i) EXPECT_EQ(frequencies[i], sweep.Frequency(i));
    const std::vector<double> extra(frequencies.begin() + sweep.points, frequencies.end());
    EXPECT_TRUE(std::is_sorted(extra.begin(), extra.end()));
    // 7 bands x 3 points, less 7.1: the 40 m part starts at the sweep's
    // first point.
    EXPECT_EQ(extra.size(), 7u * 3u - 1u);
    EXPECT_EQ(std::count(frequencies.begin(), frequencies.end(), 7.1), 1);
    for (double f : {7.15, 7.2, 10.1, 10.125, 10.15, 24.89, (24.89 + 24.99) / 2, 24.99, 29.7})
        EXPECT_EQ(std::count(extra.begin(), extra.end(), f), 1) << f;
}

// The bands' figures take the band points as well as the sweep's: a band
// between two sweep points has only its own.
TEST(FiguresForPair, ReadsEachBandAtItsOwnPoints) {
    // The same simple two-port at every frequency, except one band point.
    const TwoPortPoint plain{0, {600, 0}, {100, 0}, {100, 0}, {700, 0}};
    DesignStudy study;
    for (double f : {7.0, 8.0, 9.0}) {
        study.sweep.push_back(plain);
        study.sweep.back().frequency_mhz = f;
    }
    const std::vector<AmateurBand> bands = {{"x", 7.4, 7.6}};
    for (double f : {7.4, 7.5, 7.6}) {
        study.band_points.push_back(plain);
        study.band_points.back().frequency_mhz = f;
    }
    study.band_points[1].z11 = {1200, 0};
    const StudyFigures figures = FiguresForPair(study, {650, 12}, bands);
    ASSERT_EQ(figures.bands.size(), 1u);
    EXPECT_EQ(figures.curve.points.size(), 3u);
    const double zin = 1200 - 100.0 * 100.0 / (700 + 650);
    EXPECT_NEAR(figures.bands[0].largest_vswr, zin / 600, 1e-12);
    EXPECT_NEAR(figures.shares.largest, figures.shares.smallest, 1e-15);
}

}  // namespace
}  // namespace vantor::design
