#include "vantor/design/study.h"

#include <algorithm>

namespace vantor::design {

std::vector<double> StudyFrequencies(const NecSweep& sweep, const std::vector<AmateurBand>& bands) {
    std::vector<double> frequencies;
    for (int i = 0; i < sweep.points; ++i) frequencies.push_back(sweep.Frequency(i));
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

DesignStudy SolveDesignStudy(const NecModel& model, int region, const SolverControl& control) {
    DesignStudy study;
    study.bands = BandsInRange(region, model.sweep.start_mhz, model.sweep.Last());
    const std::vector<TwoPortPoint> solved =
        SolveTwoPort(model, StudyFrequencies(model.sweep, study.bands), control);
    const auto split = solved.begin() + model.sweep.points;
    study.sweep.assign(solved.begin(), split);
    study.band_points.assign(split, solved.end());
    return study;
}

StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair) {
    StudyFigures figures;
    figures.curve = MakeSwrCurve(study.sweep, pair);
    figures.shares = SummariseShares(figures.curve.points);
    std::vector<SwrPoint> all = figures.curve.points;
    for (const TwoPortPoint& point : study.band_points) all.push_back(SwrPointOf(point, pair));
    figures.bands = FiguresPerBand(study.bands, all);
    return figures;
}

}  // namespace vantor::design
