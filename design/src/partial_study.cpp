/*
 * Handles a sweep in which some frequencies are solved and the rest are filled in.
 * InterpolateUnsolved overwrites the unsolved points in place and leaves no mark in them, so
 * BandSolved relies on the partial study's own record of interpolated indices. FiguresSoFar rates
 * a load and balun on the bands that hold a point, and there an interpolated point counts as much
 * as a solved one.
 */
#include "vantor/design/partial_study.h"

#include <stdexcept>

namespace vantor::design {

// Needs a flag in `solved` for each sweep point, and frequencies that differ between the solved
// ends of a gap, since their distance is the divisor.
void InterpolateUnsolved(std::vector<TwoPortPoint>& sweep, const std::vector<bool>& solved) {
    if (sweep.empty()) return;
    if (!solved.front() || !solved.back())
        throw std::invalid_argument("the sweep's ends must be solved to interpolate between them");
    // The last solved index so far. Both ends being solved guarantees each gap a solved point on
    // either side.
    std::size_t below = 0;
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        if (!solved[i]) continue;
        const TwoPortPoint& low = sweep[below];
        const TwoPortPoint& high = sweep[i];
        for (std::size_t j = below + 1; j < i; ++j) {
            // With solved points at 14.0 and 14.4 MHz, 14.1 gives t = 0.25, so z11 between 50 and
            // 58+8j becomes 52+2j.
            const double t = (sweep[j].frequency_mhz - low.frequency_mhz) /
                             (high.frequency_mhz - low.frequency_mhz);
            const auto mix = [t](std::complex<double> a, std::complex<double> b) {
                return a + (b - a) * t;
            };
            sweep[j] = {sweep[j].frequency_mhz, mix(low.z11, high.z11), mix(low.z12, high.z12),
                        mix(low.z21, high.z21), mix(low.z22, high.z22)};
        }
        below = i;
    }
}

std::vector<AmateurBand> BandsWithPoints(const DesignStudy& study, int region) {
    const auto inside = [](const AmateurBand& band, double f) {
        return f >= band.low_mhz && f <= band.high_mhz;
    };
    std::vector<AmateurBand> bands;
    for (const AmateurBand& band : StudyBands(study, region)) {
        bool held = false;
        for (const TwoPortPoint& point : study.sweep)
            held = held || inside(band, point.frequency_mhz);
        for (const TwoPortPoint& point : study.band_points)
            held = held || inside(band, point.frequency_mhz);
        if (held) bands.push_back(band);
    }
    return bands;
}

bool BandSolved(const PartialStudy& partial, const AmateurBand& band) {
    const std::vector<TwoPortPoint>& sweep = partial.study.sweep;
    const auto held = [&](double f) {
        // The sweep is asked first, so an interpolated point fails even if band_points has the
        // same frequency.
        for (std::size_t i = 0; i < sweep.size(); ++i)
            if (sweep[i].frequency_mhz == f) return !partial.Interpolated(i);
        for (const TwoPortPoint& point : partial.study.band_points)
            if (point.frequency_mhz == f) return true;
        return false;
    };
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const double f = sweep[i].frequency_mhz;
        if (f >= band.low_mhz && f <= band.high_mhz && partial.Interpolated(i)) return false;
    }
    // The band's own frequencies are the very doubles the study solves at.
    for (const double f : BandFrequencies(band))
        if (!held(f)) return false;
    return true;
}

StudyFigures FiguresSoFar(const PartialStudy& partial, const LoadAndBalun& pair, int region) {
    return FiguresForPair(partial.study, pair, BandsWithPoints(partial.study, region));
}

}  // namespace vantor::design
