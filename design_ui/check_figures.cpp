/*
 * Lists the frequencies of one solver run and turns its results into the figures for a load and
 * balun. The order is a contract: FrequenciesToSolve puts the model's sweep first, and
 * MakeSolvedCheck cuts the results at the sweep's length. ViewPair then works from the stored
 * two-ports alone.
 */
#include "check_figures.h"

#include <algorithm>

namespace vantor::design_ui {

std::vector<double> FrequenciesToSolve(const design::NecModel& model, double lowest_mhz) {
    std::vector<double> sweep;
    for (int i = 0; i < model.sweep.points; ++i) sweep.push_back(model.sweep.Frequency(i));
    std::vector<double> extra;
    for (const int region : kRegions) {
        for (const design::AmateurBand& band :
             design::BandsInRange(region, lowest_mhz, kRangeFactor * lowest_mhz)) {
            // The comparison is exact: a band edge equal to a sweep point is not listed again, one
            // differing in its last bit is.
            for (const double f : design::BandFrequencies(band))
                if (std::find(sweep.begin(), sweep.end(), f) == sweep.end()) extra.push_back(f);
        }
    }
    std::sort(extra.begin(), extra.end());
    // unique drops only neighbouring duplicates, so the sort must come first.
    extra.erase(std::unique(extra.begin(), extra.end()), extra.end());
    sweep.insert(sweep.end(), extra.begin(), extra.end());
    return sweep;
}

SolvedCheck MakeSolvedCheck(const AntennaDimensions& dimensions, std::size_t sweep_points,
                            std::vector<design::TwoPortPoint> solved) {
    SolvedCheck check{dimensions, {}, std::move(solved)};
    // With 3 results for a sweep of 5 points, both lists hold those 3.
    const std::size_t count = std::min(sweep_points, check.all.size());
    check.sweep.assign(check.all.begin(), check.all.begin() + std::ptrdiff_t(count));
    return check;
}

PairFiguresView ViewPair(const SolvedCheck& check, const design::LoadAndBalun& pair, int region) {
    PairFiguresView view{pair, design::MakeSwrCurve(check.sweep, pair), {}, {}};
    view.shares = design::SummariseShares(view.curve.points);
    std::vector<design::SwrPoint> all_points;
    for (const design::TwoPortPoint& point : check.all)
        all_points.push_back(design::SwrPointOf(point, pair));
    const double lowest = check.dimensions.F;
    view.bands = design::FiguresPerBand(design::BandsInRange(region, lowest, kRangeFactor * lowest),
                                        all_points);
    return view;
}

}  // namespace vantor::design_ui
