#include "vantor/design/nec_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::design {
namespace {

// A half-wave dipole at 150 MHz, 1 m long in 11 segments of 9.1 cm, 1 mm
// radius, 1.5 m over ground: it keeps every rule.
NecModel SoundDipole() {
    NecModel model;
    model.wires = {{1, 11, {0, -0.5, 1.5}, {0, 0.5, 1.5}, 0.001}};
    model.feed = {1, 6};
    model.load = NecLoad{{1, 6}, 50};
    model.ground = kAverageGround;
    model.sweep = {140, 1, 21};
    return model;
}

TEST(CheckNecModel, PassesTheAntennaAcrossTheBands) {
    for (double F : {0.5, 1.8, 3.5, 7.1, 14.0, 28.0, 50.0}) {
        EXPECT_EQ(CheckNecModel(BuildAntennaModel(ComputeDimensions(F))),
                  std::vector<std::string>{})
            << F << " MHz";
    }
}

// Above about 357 MHz a 1 mm wire is too thick for the antenna's segments.
TEST(CheckNecModel, RefusesTheAntennaWhereTheWireIsTooThick) {
    const std::vector<std::string> problems =
        CheckNecModel(BuildAntennaModel(ComputeDimensions(400)));
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "wire 1: segments of 0.007143 m are shorter than 8 wire radii (0.008 m)",
                  "wire 2: segments of 0.007143 m are shorter than 8 wire radii (0.008 m)",
                  "wire 3: segments of 0.0075 m are shorter than 8 wire radii (0.008 m)",
                  "wire 4: segments of 0.0075 m are shorter than 8 wire radii (0.008 m)"}));
    EXPECT_TRUE(
        CheckNecModel(BuildAntennaModel(ComputeDimensions(400), {.wire_radius = 0.0005})).empty());
}

TEST(CheckNecModel, NamesEachBrokenRule) {
    struct Row {
        const char* rule;
        void (*spoil)(NecModel&);
        const char* expected;
        std::size_t count = 1;  // all problems, the expected one first
    };
    const Row rows[] = {
        {"segment over 0.1 wavelength",
         [](NecModel& m) {
             m.wires[0].segments = 5;
             m.feed.segment = m.load->at.segment = 3;
         },
         "wire 1: segments of 0.2 m are longer than 0.1 wavelength (0.1874 m) at 160 MHz"},
        {"segment under 0.001 wavelength",
         [](NecModel& m) {
             m.wires[0].segments = 501;
             m.wires[0].radius = 0.0001;  // keeps 8 radii under the segment
         },
         "wire 1: segments of 0.001996 m are shorter than 0.001 wavelength (0.002141 m) at 140 "
         "MHz"},
        {"segment under 8 radii", [](NecModel& m) { m.wires[0].radius = 0.012; },
         "wire 1: segments of 0.09091 m are shorter than 8 wire radii (0.096 m)"},
        {"wire in the ground", [](NecModel& m) { m.wires[0].end.z = 0.0005; },
         "wire 1: does not clear the ground"},
        {"no segment", [](NecModel& m) { m.wires[0].segments = 0; }, "wire 1: has no segment",
         3},  // nor the feed's and load's segment
        {"no radius", [](NecModel& m) { m.wires[0].radius = 0; },
         "wire 1: the radius must be above zero"},
        {"feed off the wire", [](NecModel& m) { m.feed.segment = 12; },
         "feed: wire 1 has no segment 12"},
        {"load on no wire", [](NecModel& m) { m.load->at.tag = 2; }, "load: no wire has tag 2"},
        {"frequency zero", [](NecModel& m) { m.sweep.start_mhz = 0; },
         "sweep: the frequencies must be above zero"},
    };
    EXPECT_TRUE(CheckNecModel(SoundDipole()).empty());
    for (const Row& row : rows) {
        NecModel model = SoundDipole();
        row.spoil(model);
        const std::vector<std::string> problems = CheckNecModel(model);
        ASSERT_EQ(problems.size(), row.count) << row.rule;
        EXPECT_EQ(problems[0], row.expected) << row.rule;
    }
}

// In free space the height of a wire does not matter.
TEST(CheckNecModel, AllowsAnyHeightInFreeSpace) {
    NecModel model = SoundDipole();
    model.ground.reset();
    model.wires[0].start.z = model.wires[0].end.z = -3;
    EXPECT_TRUE(CheckNecModel(model).empty());
}

}  // namespace
}  // namespace vantor::design
