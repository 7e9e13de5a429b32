#include "vantor/design/two_port.h"

#include <gtest/gtest.h>

#include <complex>
#include <stdexcept>

namespace vantor::design {
namespace {

using Complex = std::complex<double>;

// A T network: Za in series with port 1, Zb in series with port 2, Zc
// across the middle (Z11 = Za + Zc, Z22 = Zb + Zc, Z12 = Z21 = Zc). With R
// on port 2 the circuit is solved by hand: Zin = Za + Zc || (Zb + R), and
// the current divides between Zc and Zb + R.
TEST(TwoPort, AgreesWithTheCircuitSolvedByHand) {
    const Complex za{0, 50}, zb{0, 30}, zc{200, -80};
    // The admittance matrix of the T network, as the solver measures it.
    const Complex y_det = (za + zc) * (zb + zc) - zc * zc;
    const TwoPortPoint point =
        TwoPortFromAdmittances(7.1, (zb + zc) / y_det, -zc / y_det, -zc / y_det, (za + zc) / y_det);
    EXPECT_NEAR(std::abs(point.z11 - (za + zc)), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(point.z22 - (zb + zc)), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(point.z12 - zc), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(point.z21 - zc), 0.0, 1e-9);

    for (double r : {0.0, 50.0, 650.0, 5000.0}) {
        const Complex branch = zb + r;
        const Complex zin = za + zc * branch / (zc + branch);
        EXPECT_NEAR(std::abs(InputImpedance(point, r) - zin), 0.0, 1e-9) << r;
        // 1 A in: the part through the load, and the powers.
        const Complex i_load = zc / (zc + branch);
        const Complex i_shunt = branch / (zc + branch);
        const double in_load = r * std::norm(i_load);
        const double in_shunt = zc.real() * std::norm(i_shunt);
        EXPECT_NEAR(zin.real(), in_load + in_shunt, 1e-9) << r;
        EXPECT_NEAR(ResistorShare(point, r), in_load / (in_load + in_shunt), 1e-12) << r;
    }
    EXPECT_EQ(ResistorShare(point, 0.0), 0.0);
}

TEST(TwoPort, RefusesASingularMatrix) {
    EXPECT_THROW(TwoPortFromAdmittances(1.0, {1, 0}, {1, 0}, {1, 0}, {1, 0}), std::domain_error);
}

}  // namespace
}  // namespace vantor::design
