#include "vantor/design/partial_study.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantor::design {
namespace {

TwoPortPoint Point(double f, double r) { return {f, {r, -r}, {1, 0}, {1, 0}, {2 * r, 0}}; }

// Each missing point lies on the line between its solved neighbours; the
// solved ones stay bit for bit.
TEST(InterpolateUnsolved, FillsEachGapOnTheLineBetweenItsNeighbours) {
    std::vector<TwoPortPoint> sweep = {Point(7.0, 100),      Point(7.5, 0),   Point(8.0, 0),
                                       Point(8.5, 0),        Point(9.0, 300), Point(10.0, 0),
                                       Point(11.0, 0x1.8p-3)};
    const std::vector<bool> solved = {true, false, false, false, true, false, true};
    InterpolateUnsolved(sweep, solved);
    struct Row {
        std::size_t at;
        double frequency, r;
    };
    const Row rows[] = {
        {0, 7.0, 100},       {1, 7.5, 150}, {2, 8.0, 200},
        {3, 8.5, 250},       {4, 9.0, 300}, {5, 10.0, (300 + 0x1.8p-3) / 2},
        {6, 11.0, 0x1.8p-3},
    };
    for (const Row& row : rows) {
        const TwoPortPoint& p = sweep[row.at];
        EXPECT_EQ(p.frequency_mhz, row.frequency) << row.at;
        EXPECT_DOUBLE_EQ(p.z11.real(), row.r) << row.at;
        EXPECT_DOUBLE_EQ(p.z11.imag(), -row.r) << row.at;
        EXPECT_DOUBLE_EQ(p.z22.real(), 2 * row.r) << row.at;
        EXPECT_EQ(p.z12, std::complex<double>(1, 0)) << row.at;
    }
}

TEST(InterpolateUnsolved, NeedsBothEndsSolved) {
    std::vector<TwoPortPoint> sweep = {Point(7, 1), Point(8, 2), Point(9, 3)};
    EXPECT_THROW(InterpolateUnsolved(sweep, {false, true, true}), std::invalid_argument);
    EXPECT_THROW(InterpolateUnsolved(sweep, {true, true, false}), std::invalid_argument);
}

// A band part is solved once the sweep's points inside it and its own
// edges and centre all are; a sweep point outside it, unsolved, does not
// matter.
TEST(BandSolved, WaitsForEveryPointTheBandsFiguresComeFrom) {
    const AmateurBand band{"40 m", 7.0, 7.2};  // edges 7.0 and 7.2, centre BandFrequencies' own
    const double centre = BandFrequencies(band)[1];
    struct Row {
        std::vector<bool> solved;  // over the sweep 6.9, 7.0, 7.15, 7.2, 7.3
        std::vector<double> band_points;
        bool band_solved;
    };
    const Row rows[] = {
        {{true, true, true, true, true}, {centre}, true},
        {{true, false, true, true, true}, {centre}, false},  // an edge interpolated
        {{true, true, false, true, true}, {centre}, false},  // a point inside interpolated
        {{true, true, true, true, true}, {}, false},         // the centre not solved yet
        {{true, true, true, true, false}, {centre}, true},   // outside the band: no matter
    };
    for (const Row& row : rows) {
        PartialStudy partial;
        for (const double f : {6.9, 7.0, 7.15, 7.2, 7.3})
            partial.study.sweep.push_back(Point(f, 1));
        for (const double f : row.band_points) partial.study.band_points.push_back(Point(f, 1));
        partial.solved = row.solved;
        EXPECT_EQ(BandSolved(partial, band), row.band_solved) << &row - rows;
    }
}

}  // namespace
}  // namespace vantor::design
