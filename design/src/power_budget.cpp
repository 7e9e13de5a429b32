#include "vantor/design/power_budget.h"

#include <stdexcept>

namespace vantor::design {
namespace {

// The feed's power for 1 A into it, watts (peak phasors).
double FedWatts(const TwoPortPoint& point, double load_ohms) {
    return 0.5 * InputImpedance(point, load_ohms).real();
}

}  // namespace

std::vector<FarFieldSample> PatternWithLoad(const TwoPortPoint& point,
                                            const TwoPortPatterns& patterns, double load_ohms) {
    // With I1 = 1 A: I2 = -Z21 / (Z22 + R), so V2 = -R I2 and V1 = Zin.
    const std::complex<double> i2 = -point.z21 / (point.z22 + load_ohms);
    const std::complex<double> v1 = InputImpedance(point, load_ohms);
    const std::complex<double> v2 = -load_ohms * i2;
    std::vector<FarFieldSample> field = AddPatterns(patterns.feed, v2 / v1, patterns.load);
    for (FarFieldSample& sample : field) {
        sample.e_theta *= v1;
        sample.e_phi *= v1;
    }
    return field;
}

PowerShares SharesOfPower(const TwoPortPoint& point, const TwoPortPatterns& patterns,
                          double load_ohms) {
    const double fed = FedWatts(point, load_ohms);
    if (!(fed > 0)) throw std::domain_error("the feed takes no power");
    const double radiated = RadiatedWatts(PatternWithLoad(point, patterns, load_ohms)) / fed;
    const double resistor = ResistorShare(point, load_ohms);
    return {radiated, resistor, 1.0 - radiated - resistor};
}

}  // namespace vantor::design
