#include "vantor/design/swr_curve.h"

#include <gtest/gtest.h>

namespace vantor::design {
namespace {

// Each row checked against the voltage worked by hand: P = V_rms^2 / R, and
// a sine wave's crest sqrt(2) times its RMS.
TEST(ResistorVoltage, GivesTheRmsAndTheCrestOfTheSineAcrossTheLoad) {
    struct Row {
        double watts;
        double ohms;
        double rms;
        double peak;
    };
    const Row rows[] = {
        {100.0, 50.0, 70.710678118654752, 100.0},  // 100 W in 50 ohms: 100 V at the crest
        {89.1, 650.0, 240.65535522817686, 340.33806722140264},  // the drawing's load at 7.1 MHz
        {1.0, 10000.0, 100.0, 141.42135623730950},
        {0.0, 650.0, 0.0, 0.0},  // no power, no voltage
    };
    for (const Row& row : rows) {
        const ResistorVolts volts = ResistorVoltage(row.watts, row.ohms);
        EXPECT_NEAR(volts.rms, row.rms, 1e-12) << row.watts << " W in " << row.ohms;
        EXPECT_NEAR(volts.peak, row.peak, 1e-12) << row.watts << " W in " << row.ohms;
    }
}

// The rating's watts feed the voltage: 89.1 % of 100 W in 650 ohms is
// about 340 V at the crest, what a 100 W transmitter puts across it.
TEST(ResistorVoltage, FollowsTheRatingsWatts) {
    const ResistorVolts volts = ResistorVoltage(ResistorWatts(0.891, 100.0), 650.0);
    EXPECT_NEAR(volts.peak, 340.338, 1e-3);
    // Four times the power, twice the voltage.
    EXPECT_NEAR(ResistorVoltage(ResistorWatts(0.891, 400.0), 650.0).peak, 2 * volts.peak, 1e-9);
}

}  // namespace
}  // namespace vantor::design
