#include "vantor/design/wire_to_cut.h"

#include <gtest/gtest.h>

#include "vantor/dimensions.h"

namespace vantor::design {
namespace {

struct WireCase {
    double mhz;
    double conductor, spacer, total, calculator_total;
};

// The calculator's own dimensions, read to the millimetre.
TEST(WireToCut, WholeAntennaFromTheCalculatorsDimensions) {
    const WireCase cases[] = {
        {7.1, 14.085, 0.423, 29.014, 14.930},
        {3.5, 28.571, 0.857, 58.857, 30.286},
        {1.8, 55.556, 1.667, 114.444, 58.889},
        {14.0, 7.143, 0.214, 14.714, 7.571},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.mhz);
        const WireToCut wire = WireForWholeAntenna(ComputeDimensions(c.mhz));
        EXPECT_NEAR(wire.conductor, c.conductor, 0.0005);
        EXPECT_NEAR(wire.spacer, c.spacer, 0.0005);
        EXPECT_NEAR(wire.total, c.total, 0.0005);
        EXPECT_NEAR(wire.calculator_total, c.calculator_total, 0.0005);
        // Two of the calculator's totals cover the antenna with 2A to spare.
        EXPECT_NEAR(2 * wire.calculator_total - wire.total, wire.spare, 1e-9);
    }
}

}  // namespace
}  // namespace vantor::design
