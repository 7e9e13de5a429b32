/*
 * Works out what an antenna radiates at a band's centre from a solved two-port: power shares, sky
 * pattern, gain figures, two elevation cuts and the resistor's cost. RadiationPerBand finds the
 * solved centre of each band and hands it to RadiationAt, which fills one BandRadiation. The sky
 * and the fed watts come as a pair from SkyWithLoad and must stay together, since figures and cuts
 * are taken from both. AzimuthCutAt can later cut the stored sky without building the pattern
 * again.
 */
#include "vantor/design/band_radiation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace vantor::design {
namespace {

// The directions at or above the horizon: a free-space pattern covers the
// whole sphere, but the figures and cuts are those of the sky.
std::vector<FarFieldSample> Sky(const std::vector<FarFieldSample>& pattern) {
    std::vector<FarFieldSample> sky;
    for (const FarFieldSample& sample : pattern)
        if (sample.theta_deg <= 90.0 + 1e-6) sky.push_back(sample);
    return sky;
}

// The sky's pattern with `load_ohms` at port 2, and the power fed for it:
// PatternWithLoad drives 1 A into the feed.
struct LoadedSky {
    std::vector<FarFieldSample> sky;
    double fed_watts;
};

LoadedSky SkyWithLoad(const TwoPortPoint& point, const TwoPortPatterns& patterns,
                      double load_ohms) {
    // The 1 A is a peak value, so the power is half the resistance: an input impedance of 100 +
    // 20j ohms gives 50 W.
    return {Sky(PatternWithLoad(point, patterns, load_ohms)),
            0.5 * InputImpedance(point, load_ohms).real()};
}

constexpr double kShorted = 0.0;  // ohms

// Compares the loaded antenna with the same one with port 2 shorted, where the resistor can take
// no power.
ResistorCost CostOfResistor(const TwoPortPoint& point, const RadiatedPowerForm& form,
                            const TwoPortPatterns& patterns, const BandRadiation& loaded) {
    const LoadedSky sky = SkyWithLoad(point, patterns, kShorted);
    const PatternFigures shorted = FiguresOfPattern(sky.sky, sky.fed_watts);
    const double shorted_share = SharesOfPower(point, form, kShorted).radiated;
    // Both costs are shorted against loaded, in dB, so a positive one is what the resistor takes
    // away. If 80 % is radiated shorted and 40 % loaded, the second is 10 * log10(2), about 3 dB.
    return {TakeOffGain(shorted, kBandTableElevation) -
                TakeOffGain(loaded.figures, kBandTableElevation),
            10 * std::log10(shorted_share / loaded.shares.radiated)};
}

}  // namespace

BandRadiation RadiationAt(const TwoPortPoint& point, const RadiatedPowerForm& form,
                          const TwoPortPatterns& patterns, double load_ohms) {
    BandRadiation radiation{};
    radiation.centre_mhz = point.frequency_mhz;
    radiation.shares = SharesOfPower(point, form, load_ohms);
    LoadedSky loaded = SkyWithLoad(point, patterns, load_ohms);
    radiation.sky = std::move(loaded.sky);
    radiation.fed_watts = loaded.fed_watts;
    radiation.figures = FiguresOfPattern(radiation.sky, radiation.fed_watts);
    // Fixed planes, not through the peak: the peak is often near the
    // zenith, where an azimuth cut is a circle and tells nothing.
    radiation.across_wire_cut = ElevationCut(radiation.sky, radiation.fed_watts, 90);
    radiation.along_wire_cut = ElevationCut(radiation.sky, radiation.fed_watts, 0);
    // This has to come last: CostOfResistor reads the figures and shares filled in above.
    radiation.resistor_cost = CostOfResistor(point, form, patterns, radiation);
    return radiation;
}

std::vector<CutPoint> AzimuthCutAt(const BandRadiation& radiation, double elevation_deg) {
    return AzimuthCut(radiation.sky, radiation.fed_watts, elevation_deg);
}

std::vector<BandRadiation> RadiationPerBand(const std::vector<AmateurBand>& bands,
                                            const std::vector<TwoPortPoint>& points,
                                            const std::vector<RadiatedPowerForm>& forms,
                                            const std::vector<KeptPatterns>& kept,
                                            double load_ohms) {
    // forms runs parallel to points, and the index of the point found below picks its form.
    if (forms.size() != points.size()) throw std::invalid_argument("each point needs its form");
    std::vector<BandRadiation> radiation;
    for (const AmateurBand& band : bands) {
        // The match is by exact equality, so the sweep must hold the very value BandFrequencies
        // gives; a centre worked out by another formula could differ in its last bit and count as
        // not solved.
        const double centre = BandFrequencies(band)[1];
        const auto point = std::find_if(points.begin(), points.end(), [centre](const auto& p) {
            return p.frequency_mhz == centre;
        });
        const auto patterns = std::find_if(kept.begin(), kept.end(), [centre](const auto& k) {
            return k.frequency_mhz == centre;
        });
        if (point == points.end() || patterns == kept.end())
            throw std::invalid_argument("the centre of " + band.name + " was not solved");
        radiation.push_back(RadiationAt(*point, forms[std::size_t(point - points.begin())],
                                        patterns->patterns, load_ohms));
    }
    return radiation;
}

}  // namespace vantor::design
