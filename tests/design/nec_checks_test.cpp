/*
 * Checks the rules that a NEC model must keep: segment length against wavelength and wire radius,
 * height over ground, and a feed and load on segments that exist. The antenna passes across its
 * bands and fails at 400 MHz, where its segments become too short for the wire. A small dipole
 * that keeps the rules is then spoiled in one way at a time, so that each breach can be traced to
 * its cause.
 */
#include "vantor/design/nec_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vantor::design {
namespace {

using Rule = NecRuleBreach::Rule;

// A half-wave dipole at 150 MHz, 1 m long in 11 segments of 9.1 cm, 1 mm
// radius, 1.5 m over ground: it keeps every rule.
NecModel SoundDipole() {
    NecModel model;
    model.wires = {{1, 11, {0, -0.5, 1.5}, {0, 0.5, 1.5}, 0.001}};
    model.feed = {1, 6};
    model.load = NecLoad{{1, 6}, 50};
    model.ground = kAverageGround;
    // From 140 to 160 MHz. The segment of 0.0909 m lies well between 0.0021 m, a thousandth of the
    // wavelength at 140, and 0.187 m, a tenth of it at 160.
    model.sweep = {140, 1, 21};
    return model;
}

TEST(CheckNecModel, PassesTheAntennaAcrossTheBands) {
    for (double F : {0.5, 1.8, 3.5, 7.1, 14.0, 28.0, 50.0}) {
        EXPECT_TRUE(CheckNecModel(BuildAntennaModel(ComputeDimensions(F))).empty()) << F << " MHz";
    }
}

// Above about 357 MHz a 1 mm wire is too thick for the antenna's segments.
TEST(CheckNecModel, RefusesTheAntennaWhereTheWireIsTooThick) {
    const std::vector<NecRuleBreach> breaches =
        CheckNecModel(BuildAntennaModel(ComputeDimensions(400)));
    ASSERT_EQ(breaches.size(), 4u);
    for (int tag = 1; tag <= 4; ++tag) {
        // Breaches come in the order of the wires, one for each tag. The limit is 8 times the 1 mm
        // radius; the conductors' segments are 7.14 mm long and the spacers' 7.5 mm.
        const NecRuleBreach& breach = breaches[std::size_t(tag - 1)];
        EXPECT_EQ(breach.rule, Rule::kSegmentUnderRadii) << tag;
        EXPECT_EQ(breach.wire_tag, tag);
        EXPECT_NEAR(breach.value, tag <= 2 ? 0.007143 : 0.0075, 5e-7) << tag;
        EXPECT_DOUBLE_EQ(breach.limit, 0.008) << tag;
    }
    // Half the radius lowers the limit to 4 mm, which the same segments clear.
    EXPECT_TRUE(
        CheckNecModel(BuildAntennaModel(ComputeDimensions(400), {.wire_radius = 0.0005})).empty());
}

TEST(CheckNecModel, NamesEachBrokenRule) {
    struct Row {
        const char* rule;
        void (*spoil)(NecModel&);
        NecRuleBreach expected;  // the figures to 4 significant digits
        std::size_t count = 1;   // all breaches, the expected one first
    };
    // Each wavelength limit is judged at the end of the sweep where it is tightest: 1/5 m is over
    // 0.1874 m at 160 MHz, and 1/501 m is under 0.002141 m at 140. The wire in the ground still
    // ends 0.5 mm up, but that is less than its 1 mm radius.
    const Row rows[] = {
        {"segment over 0.1 wavelength",
         [](NecModel& m) {
             m.wires[0].segments = 5;
             // Segment 6 does not exist on a wire of 5, so the feed and load move to the new
             // middle; left there, they would add breaches of their own.
             m.feed.segment = m.load->at.segment = 3;
         },
         {Rule::kSegmentTooLong, 1, 0.2, 0.1874, 160}},
        {"segment under 0.001 wavelength",
         [](NecModel& m) {
             m.wires[0].segments = 501;
             m.wires[0].radius = 0.0001;  // keeps 8 radii under the segment
         },
         {Rule::kSegmentTooShort, 1, 0.001996, 0.002141, 140}},
        {"segment under 8 radii",
         [](NecModel& m) { m.wires[0].radius = 0.012; },
         {Rule::kSegmentUnderRadii, 1, 0.09091, 0.096}},
        {"wire in the ground",
         [](NecModel& m) { m.wires[0].end.z = 0.0005; },
         {Rule::kUnderGround, 1}},
        {"no segment",
         [](NecModel& m) { m.wires[0].segments = 0; },
         {Rule::kNoSegment, 1},
         3},  // nor the feed's and load's segment
        {"no radius", [](NecModel& m) { m.wires[0].radius = 0; }, {Rule::kRadiusNotAboveZero, 1}},
        {"feed off the wire",
         [](NecModel& m) { m.feed.segment = 12; },
         {Rule::kFeedOnNoSegment, 1, 12}},
        {"load on no wire", [](NecModel& m) { m.load->at.tag = 2; }, {Rule::kLoadOnNoWire, 2}},
        {"frequency zero", [](NecModel& m) { m.sweep.start_mhz = 0; }, {Rule::kSweepNotAboveZero}},
    };
    EXPECT_TRUE(CheckNecModel(SoundDipole()).empty());
    const auto near = [](double value, double expected) {
        // An expected zero leaves no tolerance, so the figures that a row leaves out must come
        // back as exactly zero.
        return std::abs(value - expected) <= 5e-4 * std::abs(expected);
    };
    for (const Row& row : rows) {
        NecModel model = SoundDipole();
        row.spoil(model);
        const std::vector<NecRuleBreach> breaches = CheckNecModel(model);
        ASSERT_EQ(breaches.size(), row.count) << row.rule;
        const NecRuleBreach& got = breaches[0];
        EXPECT_EQ(got.rule, row.expected.rule) << row.rule;
        EXPECT_EQ(got.wire_tag, row.expected.wire_tag) << row.rule;
        EXPECT_TRUE(near(got.value, row.expected.value)) << row.rule << ": " << got.value;
        EXPECT_TRUE(near(got.limit, row.expected.limit)) << row.rule << ": " << got.limit;
        EXPECT_TRUE(near(got.at_mhz, row.expected.at_mhz)) << row.rule << ": " << got.at_mhz;
    }
}

// In free space the height of a wire does not matter.
TEST(CheckNecModel, AllowsAnyHeightInFreeSpace) {
    NecModel model = SoundDipole();
    model.ground.reset();
    // Over a ground, this height would be a breach.
    model.wires[0].start.z = model.wires[0].end.z = -3;
    EXPECT_TRUE(CheckNecModel(model).empty());
}

}  // namespace
}  // namespace vantor::design
