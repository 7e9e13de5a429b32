/*
 * Finds the far field of a two-port antenna with a resistor at port 2, and how the fed power
 * divides between radiation, the resistor and the rest. Both are worked out for 1 A into the feed,
 * with each port's pattern weighted by that port's voltage. RadiatedPowerFormOf boils the patterns
 * down to three sums, from which SharesOfPower gets the radiated power for a given load without
 * visiting the directions again.
 */
#include "vantor/design/power_budget.h"

#include <cstddef>
#include <stdexcept>

namespace vantor::design {
namespace {

// The feed's power for 1 A into it, watts (peak phasors).
double FedWatts(const TwoPortPoint& point, double load_ohms) {
    // Only the resistance takes power: 50+20j ohms gives 25 W.
    return 0.5 * InputImpedance(point, load_ohms).real();
}

// The ports' voltages with `load_ohms` at port 2, for 1 A into the feed:
// I2 = -Z21 / (Z22 + R), so V2 = -R I2 and V1 = Zin.
struct PortVoltages {
    std::complex<double> feed;
    std::complex<double> load;
};

PortVoltages PortVoltagesFor(const TwoPortPoint& point, double load_ohms) {
    const std::complex<double> i2 = -point.z21 / (point.z22 + load_ohms);
    return {InputImpedance(point, load_ohms), -load_ohms * i2};
}

}  // namespace

std::vector<FarFieldSample> PatternWithLoad(const TwoPortPoint& point,
                                            const TwoPortPatterns& patterns, double load_ohms) {
    const PortVoltages v = PortVoltagesFor(point, load_ohms);
    // The sum takes one factor, relative to the feed; the loop then scales the field to the feed's
    // actual voltage.
    std::vector<FarFieldSample> field = AddPatterns(patterns.feed, v.load / v.feed, patterns.load);
    for (FarFieldSample& sample : field) {
        sample.e_theta *= v.feed;
        sample.e_phi *= v.feed;
    }
    return field;
}

RadiatedPowerForm RadiatedPowerFormOf(const TwoPortPatterns& patterns) {
    const std::vector<FarFieldSample>& feed = patterns.feed;
    const std::vector<FarFieldSample>& load = patterns.load;
    // Must come first: the loop indexes both patterns by the feed's size and uses the feed's cell
    // weights for both.
    CheckSameGrid(feed, load);
    const std::vector<double> weights = CellWeights(feed);
    RadiatedPowerForm form;
    for (std::size_t i = 0; i < feed.size(); ++i) {
        form.feed += (std::norm(feed[i].e_theta) + std::norm(feed[i].e_phi)) * weights[i];
        form.load += (std::norm(load[i].e_theta) + std::norm(load[i].e_phi)) * weights[i];
        // The conjugate is on the feed's field, and SharesOfPower must conjugate the feed's
        // voltage to match.
        form.cross += (std::conj(feed[i].e_theta) * load[i].e_theta +
                       std::conj(feed[i].e_phi) * load[i].e_phi) *
                      weights[i];
    }
    form.feed /= kFieldSquaredPerWatt;
    form.load /= kFieldSquaredPerWatt;
    form.cross /= kFieldSquaredPerWatt;
    return form;
}

PowerShares SharesOfPower(const TwoPortPoint& point, const RadiatedPowerForm& form,
                          double load_ohms) {
    const double fed = FedWatts(point, load_ohms);
    // Written as a negation so that NaN is refused too.
    if (!(fed > 0)) throw std::domain_error("the feed takes no power");
    const PortVoltages v = PortVoltagesFor(point, load_ohms);
    const double watts = form.feed * std::norm(v.feed) + form.load * std::norm(v.load) +
                         2 * (std::conj(v.feed) * v.load * form.cross).real();
    const double radiated = watts / fed;
    const double resistor = ResistorShare(point, load_ohms);
    // The last share is the remainder, so errors in the other two end up in it.
    return {radiated, resistor, 1.0 - radiated - resistor};
}

}  // namespace vantor::design
