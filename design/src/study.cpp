#include "vantor/design/study.h"

#include <algorithm>

namespace vantor::design {

std::vector<double> StudyFrequencies(const NecSweep& sweep, const std::vector<AmateurBand>& bands) {
    std::vector<double> frequencies = sweep.Frequencies();
    std::vector<double> extra;
    for (const AmateurBand& band : bands)
        for (double f : BandFrequencies(band))
            if (std::find(frequencies.begin(), frequencies.end(), f) == frequencies.end())
                extra.push_back(f);
    std::sort(extra.begin(), extra.end());
    extra.erase(std::unique(extra.begin(), extra.end()), extra.end());
    frequencies.insert(frequencies.end(), extra.begin(), extra.end());
    return frequencies;
}

std::vector<double> StudyFrequencies(const NecModel& model, std::span<const int> regions) {
    std::vector<AmateurBand> bands;
    for (const int region : regions) {
        const std::vector<AmateurBand> in_range =
            BandsInRange(region, model.sweep.start_mhz, model.sweep.Last());
        bands.insert(bands.end(), in_range.begin(), in_range.end());
    }
    return StudyFrequencies(model.sweep, bands);
}

DesignStudy SolveDesignStudy(const NecModel& model, std::span<const int> regions,
                             const SolverControl& control, const TwoPortSolver& solve) {
    DesignStudy study;
    study.low_mhz = model.sweep.start_mhz;
    study.high_mhz = model.sweep.Last();
    const std::vector<TwoPortPoint> solved =
        solve(model, StudyFrequencies(model, regions), control);
    // The sweep comes first (StudyFrequencies).
    const auto split =
        solved.begin() + std::min<std::ptrdiff_t>(model.sweep.points, std::ssize(solved));
    study.sweep.assign(solved.begin(), split);
    study.band_points.assign(split, solved.end());
    return study;
}

std::vector<AmateurBand> StudyBands(const DesignStudy& study, int region) {
    return BandsInRange(region, study.low_mhz, study.high_mhz);
}

StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair,
                            const std::vector<AmateurBand>& bands) {
    StudyFigures figures;
    figures.pair = pair;
    figures.curve = MakeSwrCurve(study.sweep, pair);
    figures.shares = SummariseShares(figures.curve.points);
    std::vector<SwrPoint> all = figures.curve.points;
    for (const TwoPortPoint& point : study.band_points) all.push_back(SwrPointOf(point, pair));
    figures.bands = FiguresPerBand(bands, all);
    return figures;
}

StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair, int region) {
    return FiguresForPair(study, pair, StudyBands(study, region));
}

}  // namespace vantor::design
