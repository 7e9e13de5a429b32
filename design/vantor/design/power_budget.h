// Where the power fed to the antenna goes: into the sky, into the load
// resistor, or into the ground and the wire. The two-port gives it for any
// load from two patterns per frequency, as it gives the impedance: fields
// add like the currents that make them.
#pragma once

#include <complex>
#include <vector>

#include "vantor/design/far_field.h"
#include "vantor/design/two_port.h"

namespace vantor::design {

// The far field of each port's excitation at one frequency: 1 V on that
// port, the other port shorted (the solutions the two-port is measured
// from), on the same grid.
struct TwoPortPatterns {
    std::vector<FarFieldSample> feed;
    std::vector<FarFieldSample> load;
};

// The field with `load_ohms` at port 2, for 1 A into the feed: the ports'
// voltages V1 = Zin and V2 = -R I2 drive the two patterns.
std::vector<FarFieldSample> PatternWithLoad(const TwoPortPoint& point,
                                            const TwoPortPatterns& patterns, double load_ohms);

// The power radiated by the field a E_feed + b E_load of a TwoPortPatterns
// (1 V patterns) is a quadratic form in the port voltages a and b:
// P = feed |a|^2 + load |b|^2 + 2 Re(conj(a) b cross), watts. Four numbers
// stand for two whole patterns wherever only the power is wanted.
struct RadiatedPowerForm {
    double feed = 0;
    double load = 0;
    std::complex<double> cross;
};

// The form of two patterns on the same grid, over the same cells as
// RadiatedWatts (CellWeights): RadiatedWatts of the field a E_feed + b E_load
// equals P(a, b) up to rounding. Throws std::invalid_argument when the
// patterns differ in their grids or are not a grid CellWeights takes.
RadiatedPowerForm RadiatedPowerFormOf(const TwoPortPatterns& patterns);

// Shares of the fed power, from 0 to 1, that add up to 1.
struct PowerShares {
    double radiated;         // through the sky (over the patterns' grid: the upper
                             // hemisphere over ground, the sphere in free space)
    double resistor;         // into the load resistor
    double ground_and_wire;  // the rest: lost in the ground and the copper
};

// The shares with `load_ohms` at port 2, the radiated one from the form of
// the point's patterns. Throws std::domain_error when the feed takes no
// power.
PowerShares SharesOfPower(const TwoPortPoint& point, const RadiatedPowerForm& form,
                          double load_ohms);

}  // namespace vantor::design
