/*
 * Inverts a 2x2 admittance matrix into impedances, then works out what the feed sees and what
 * share of its power the load takes with a resistor across port 2.
 */
#include "vantor/design/two_port.h"

#include <cmath>
#include <stdexcept>

namespace vantor::design {

TwoPortPoint TwoPortFromAdmittances(double frequency_mhz, std::complex<double> y11,
                                    std::complex<double> y12, std::complex<double> y21,
                                    std::complex<double> y22) {
    const std::complex<double> determinant = y11 * y22 - y12 * y21;
    if (determinant == 0.0 || !std::isfinite(std::abs(determinant)))
        throw std::domain_error("the admittance matrix is singular");
    return {frequency_mhz, y22 / determinant, -y12 / determinant, -y21 / determinant,
            y11 / determinant};
}

std::complex<double> InputImpedance(const TwoPortPoint& p, double load_ohms) {
    return p.z11 - p.z12 * p.z21 / (p.z22 + load_ohms);
}

double ResistorShare(const TwoPortPoint& p, double load_ohms) {
    const double fed = InputImpedance(p, load_ohms).real();
    if (!(fed > 0)) return 0.0;
    // The squared ratio of the port 2 current to the feed current. With z11 = 100, the others 50
    // and a 50 ohm load: 2500 / 10000 = 0.25, fed 75, share 1/6.
    const double through_load = std::norm(p.z21) / std::norm(p.z22 + load_ohms);
    return load_ohms * through_load / fed;
}

}  // namespace vantor::design
