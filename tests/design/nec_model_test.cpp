#include "vantor/design/nec_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "vantor/design/tilt_choices.h"

namespace vantor::design {
namespace {

constexpr double kCentimetre = 0.01;

double Distance(const Point3& a, const Point3& b) {
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

Point3 Midpoint(const Point3& a, const Point3& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

const NecWire& Wire(const NecModel& model, int tag) {
    for (const NecWire& wire : model.wires)
        if (wire.tag == tag) return wire;
    throw std::logic_error("no such wire");
}

void ExpectNear(const Point3& actual, const Point3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kCentimetre) << what;
    EXPECT_NEAR(actual.y, expected.y, kCentimetre) << what;
    EXPECT_NEAR(actual.z, expected.z, kCentimetre) << what;
}

// The corners for 7.100 MHz, worked out by hand from the end triangles: the
// one at the short mast has a horizontal side from its apex (0, 1.85) to the
// lower conductor's end, A further along; the one at the tall mast has a
// horizontal side from its apex (T cos 30, H30) to the upper conductor's end.
// T = 14.8164, A = 0.4225, H30 = 9.2582, T cos 30 = 12.8313.
TEST(AntennaModel, CornersFor7100AreWhereTheEndTrianglesPutThem) {
    const NecModel model = BuildAntennaModel(ComputeDimensions(7.1));
    struct Row {
        int tag;
        Point3 start, end;
    };
    const Row rows[] = {
        {kUpperConductorTag, {0.2113, 0, 2.2159}, {12.4088, 0, 9.2582}},
        {kLowerConductorTag, {0.4225, 0, 1.8500}, {12.6201, 0, 8.8923}},
        {kShortEndSpacerTag, {0.4225, 0, 1.8500}, {0.2113, 0, 2.2159}},
        {kTallEndSpacerTag, {12.6201, 0, 8.8923}, {12.4088, 0, 9.2582}},
    };
    ASSERT_EQ(model.wires.size(), 4u);
    for (const Row& row : rows) {
        const NecWire& wire = Wire(model, row.tag);
        ExpectNear(wire.start, row.start, "start");
        ExpectNear(wire.end, row.end, "end");
    }
}

class AntennaGeometry : public testing::TestWithParam<double> {};

// The stated geometry, for frequencies across the bands.
TEST_P(AntennaGeometry, FollowsTheDimensions) {
    const AntennaDimensions d = ComputeDimensions(GetParam());
    const NecModel model = BuildAntennaModel(d);
    const NecWire& upper = Wire(model, kUpperConductorTag);
    const NecWire& lower = Wire(model, kLowerConductorTag);
    const Point3 short_apex{0, 0, 1.85};
    const Point3 tall_apex{d.T * std::numbers::sqrt3 / 2, 0, d.H30};

    // Both conductors 2B long, tilted 30 degrees, A apart, upper above lower.
    for (const NecWire* conductor : {&upper, &lower}) {
        EXPECT_NEAR(Distance(conductor->start, conductor->end), 2 * d.B, kCentimetre);
        const double rise = conductor->end.z - conductor->start.z;
        const double run = conductor->end.x - conductor->start.x;
        EXPECT_NEAR(std::atan2(rise, run) * 180 / std::numbers::pi, 30.0, 1e-9);
    }
    EXPECT_NEAR(Distance(upper.start, lower.start), d.A, kCentimetre);
    EXPECT_GT(upper.start.z, lower.start.z);

    // The end spacers close the loop, their middles on the axis C from the apexes.
    const NecWire& near = Wire(model, kShortEndSpacerTag);
    const NecWire& far = Wire(model, kTallEndSpacerTag);
    EXPECT_EQ(near.start.x, lower.start.x);
    EXPECT_EQ(near.start.z, lower.start.z);
    EXPECT_EQ(near.end.z, upper.start.z);
    EXPECT_EQ(far.start.z, lower.end.z);
    EXPECT_EQ(far.end.z, upper.end.z);
    EXPECT_NEAR(Distance(short_apex, Midpoint(near.start, near.end)), d.C, kCentimetre);
    EXPECT_NEAR(Distance(tall_apex, Midpoint(far.start, far.end)), d.C, kCentimetre);

    // Nothing hangs below the short mast's apex: the lowest corner is level with it.
    EXPECT_NEAR(lower.start.z, 1.85, 1e-9);
}

// Odd conductor counts, a twentieth of the wavelength at 5F at most; spacer
// segments about as long as the conductors'.
TEST_P(AntennaGeometry, IsSegmentedForTheTopOfTheRange) {
    const AntennaDimensions d = ComputeDimensions(GetParam());
    const NecModel model = BuildAntennaModel(d);
    const double shortest_wavelength = kSpeedOfLight / (5 * d.F);
    const NecWire& upper = Wire(model, kUpperConductorTag);
    for (const NecWire& wire : model.wires) {
        const double segment = Distance(wire.start, wire.end) / wire.segments;
        EXPECT_LE(segment, shortest_wavelength / 20 * 1.1) << "wire " << wire.tag;
    }
    EXPECT_EQ(upper.segments % 2, 1);
    EXPECT_EQ(Wire(model, kLowerConductorTag).segments, upper.segments);
    const double conductor_segment = 2 * d.B / upper.segments;
    for (int tag : {kShortEndSpacerTag, kTallEndSpacerTag}) {
        const double spacer_segment = d.A / Wire(model, tag).segments;
        EXPECT_GT(spacer_segment / conductor_segment, 0.6) << "tag " << tag;
        EXPECT_LT(spacer_segment / conductor_segment, 1.6) << "tag " << tag;
    }
}

// Load in the middle of the upper conductor, feed in the middle of the lower.
TEST_P(AntennaGeometry, LoadsAndFeedsTheMiddleSegments) {
    const AntennaDimensions d = ComputeDimensions(GetParam());
    const NecModel model = BuildAntennaModel(d, {.load_ohms = 390});
    const int middle = (Wire(model, kUpperConductorTag).segments + 1) / 2;
    ASSERT_TRUE(model.load.has_value());
    EXPECT_EQ(model.load->at.tag, kUpperConductorTag);
    EXPECT_EQ(model.load->at.segment, middle);
    EXPECT_EQ(model.load->ohms, 390);
    EXPECT_EQ(model.feed.tag, kLowerConductorTag);
    EXPECT_EQ(model.feed.segment, middle);
}

TEST_P(AntennaGeometry, SweepsFromFToFiveF) {
    const double F = GetParam();
    const NecModel model = BuildAntennaModel(ComputeDimensions(F));
    EXPECT_EQ(model.sweep.points, kDefaultSweepPoints);
    EXPECT_EQ(model.sweep.start_mhz, F);
    EXPECT_NEAR(model.sweep.Last(), 5 * F, 1e-9 * F);
}

INSTANTIATE_TEST_SUITE_P(Bands, AntennaGeometry, testing::Values(1.8, 3.5, 7.1, 14.0, 28.0, 0.5));

// At each of the drawing's tilts the axis runs from the short mast's apex to
// the tall mast's apex at the calculator's height for that tilt, and the
// conductors rise at the tilt's angle.
TEST(AntennaModel, TiltsToTheCalculatorsMastHeight) {
    // One of the calculator's mast heights.
    using Height = double AntennaDimensions::*;
    struct Row {
        int tilt;
        Height height;
    };
    const Row rows[] = {{20, &AntennaDimensions::H20},
                        {30, &AntennaDimensions::H30},
                        {40, &AntennaDimensions::H40}};
    for (double F : {3.5, 7.1, 14.0}) {
        const AntennaDimensions d = ComputeDimensions(F);
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << F << " MHz, " << row.tilt << " degrees");
            const NecModel model = BuildAntennaModel(d, {.tilt_degrees = row.tilt});
            const NecWire& upper = Wire(model, kUpperConductorTag);
            const NecWire& far = Wire(model, kTallEndSpacerTag);
            const double angle =
                std::atan2(upper.end.z - upper.start.z, upper.end.x - upper.start.x);
            // The drawing's sines (0.342, 0.643) give 19.998 and 40.016 degrees.
            EXPECT_NEAR(angle * 180 / std::numbers::pi, row.tilt, 0.02);
            const double rise = d.*row.height - 1.85;
            const Point3 tall_apex{std::sqrt(d.T * d.T - rise * rise), 0, d.*row.height};
            EXPECT_NEAR(Distance(tall_apex, Midpoint(far.start, far.end)), d.C, 1e-9 * d.T);
            EXPECT_NE(model.comments[1].find("tilt " + std::to_string(row.tilt) + " deg"),
                      std::string::npos);
        }
    }
}

// The highest wire end is the upper conductor's by the tall mast, A/2 across
// the axis: not the tall mast's apex, which the rope triangle reaches.
TEST(AntennaModel, HighestWireEndsAboveOrBelowTheTallApex) {
    struct Row {
        double mhz;
        int tilt;
        double highest;  // metres, as the report rounds it
        double apex;     // the calculator's H for the tilt
    };
    const Row rows[] = {
        {14.2, 20, 4.420, 4.38},
        {7.1, 30, 9.258, 9.26},
        {7.1, 40, 11.303, 11.38},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mhz << " MHz, " << row.tilt << " degrees");
        const AntennaDimensions d = ComputeDimensions(row.mhz);
        const NecModel model = BuildAntennaModel(d, {.tilt_degrees = row.tilt});
        const NecWire& upper = Wire(model, kUpperConductorTag);
        EXPECT_EQ(HighestWireHeight(model), upper.end.z);
        EXPECT_NEAR(HighestWireHeight(model), row.highest, 5e-4);
        EXPECT_NEAR(MastHeightForTilt(d, row.tilt), row.apex, 5e-3);
    }
}

// Another load gives the model that the load would have been built with,
// its comment included.
TEST(AntennaModel, TakesAnotherLoadAsIfBuiltWithIt) {
    const AntennaDimensions d = ComputeDimensions(7.1);
    for (const double ohms : {390.0, 850.0, 1234.5}) {
        const NecModel built = BuildAntennaModel(d, {.load_ohms = ohms});
        const NecModel loaded = WithLoadOhms(BuildAntennaModel(d), ohms);
        EXPECT_EQ(loaded.comments, built.comments) << ohms;
        ASSERT_TRUE(loaded.load.has_value());
        EXPECT_EQ(loaded.load->ohms, ohms);
        EXPECT_EQ(loaded.load->at.segment, built.load->at.segment);
    }
}

// The default tilt builds the very model that 30 degrees builds.
TEST(AntennaModel, ThirtyDegreesIsTheDefault) {
    const AntennaDimensions d = ComputeDimensions(7.1);
    const NecModel plain = BuildAntennaModel(d);
    const NecModel thirty = BuildAntennaModel(d, {.tilt_degrees = 30});
    for (std::size_t i = 0; i < plain.wires.size(); ++i) {
        EXPECT_EQ(plain.wires[i].end.x, thirty.wires[i].end.x);
        EXPECT_EQ(plain.wires[i].end.z, thirty.wires[i].end.z);
    }
}

TEST(AntennaModel, TakesTheGroundRadiusAndSweepItIsGiven) {
    const NecModel model = BuildAntennaModel(
        ComputeDimensions(7.1), {.wire_radius = 0.0005, .sweep_points = 5, .ground = std::nullopt});
    for (const NecWire& wire : model.wires) EXPECT_EQ(wire.radius, 0.0005);
    EXPECT_FALSE(model.ground.has_value());
    EXPECT_EQ(model.sweep.points, 5);
    EXPECT_DOUBLE_EQ(model.sweep.step_mhz, 7.1);
}

TEST(AntennaModel, DefaultsToAverageGroundAndCopper) {
    const NecModel model = BuildAntennaModel(ComputeDimensions(7.1));
    ASSERT_TRUE(model.ground.has_value());
    EXPECT_EQ(model.ground->relative_permittivity, 13.0);
    EXPECT_EQ(model.ground->conductivity, 0.005);
    EXPECT_EQ(model.wire_conductivity, kCopperConductivity);
    EXPECT_EQ(model.wires.front().radius, 0.001);
}

TEST(AntennaModel, RefusesWhatCannotBeBuilt) {
    EXPECT_THROW(BuildAntennaModel(ComputeDimensions(-7)), std::invalid_argument);
    EXPECT_THROW(BuildAntennaModel(ComputeDimensions(7.1), {.wire_radius = 0}),
                 std::invalid_argument);
    EXPECT_THROW(BuildAntennaModel(ComputeDimensions(7.1), {.sweep_points = 1}),
                 std::invalid_argument);
    for (int tilt : {0, 25, 45, -30})
        EXPECT_THROW(BuildAntennaModel(ComputeDimensions(7.1), {.tilt_degrees = tilt}),
                     std::invalid_argument)
            << tilt;
}

TEST(SegmentCount, IsTheLeastCountWithinTheLongestSegment) {
    struct Row {
        double length, longest;
        bool odd;
        int expected;
    };
    const Row rows[] = {
        {14.08, 0.422, true, 35},                           // 33.4 -> 34 -> odd 35
        {14.08, 0.422, false, 34}, {10.0, 1.0, false, 10},  // exact fit needs no extra segment
        {10.0, 1.0, true, 11},     {0.42, 0.40, false, 2},
        {0.1, 1.0, true, 1},  // never fewer than one
    };
    for (const Row& row : rows)
        EXPECT_EQ(SegmentCount(row.length, row.longest, row.odd), row.expected)
            << row.length << " / " << row.longest;
}

}  // namespace
}  // namespace vantor::design
