/*
 * Turns a model's sweep and the amateur bands of some regions into one list of frequencies, has a
 * solver work through it in an order that gives a whole curve early, and derives the figures for a
 * chosen load and balun. One index convention ties it together: sweep points first, extra band
 * points after them. PlanStudySolve permutes those indices and cuts them into parts,
 * SolveDesignStudy undoes the permutation, and SolvedSoFar holds the points for deliveries on the
 * way. FiguresForPair needs just the solved study, so another load or balun calls for no new
 * solving.
 */
#include "vantor/design/study.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include "vantor/design/partial_study.h"
#include "vantor/design/sweep_order.h"

namespace vantor::design {

// The sweep keeps its own order at the front and the extras follow in ascending order;
// PlanStudySolve and SolveDesignStudy split the list at the count of sweep points. A sweep of
// 14.0, 14.1, 14.2 with band frequencies 14.35, 14.0 and 14.175 gives 14.0, 14.1, 14.2, 14.175,
// 14.35.
std::vector<double> StudyFrequencies(const NecSweep& sweep, const std::vector<AmateurBand>& bands) {
    std::vector<double> frequencies = sweep.Frequencies();
    std::vector<double> extra;
    for (const AmateurBand& band : bands)
        for (double f : BandFrequencies(band))
            if (std::find(frequencies.begin(), frequencies.end(), f) == frequencies.end())
                extra.push_back(f);
    // std::unique drops equal neighbours only, so the sort has to come first.
    std::sort(extra.begin(), extra.end());
    extra.erase(std::unique(extra.begin(), extra.end()), extra.end());
    frequencies.insert(frequencies.end(), extra.begin(), extra.end());
    return frequencies;
}

// Regions that share a band may add it twice here; the overload above drops the equal frequencies.
std::vector<double> StudyFrequencies(const NecModel& model, std::span<const int> regions) {
    std::vector<AmateurBand> bands;
    for (const int region : regions) {
        const std::vector<AmateurBand> in_range =
            BandsInRange(region, model.sweep.start_mhz, model.sweep.Last());
        bands.insert(bands.end(), in_range.begin(), in_range.end());
    }
    return StudyFrequencies(model.sweep, bands);
}

namespace {

// The band parts' centres inside the sweep, for each region in turn: the
// exact doubles they are solved at.
std::vector<double> BandCentres(const NecModel& model, std::span<const int> regions) {
    std::vector<double> centres;
    for (const int region : regions)
        for (const AmateurBand& band :
             BandsInRange(region, model.sweep.start_mhz, model.sweep.Last()))
            centres.push_back(BandFrequencies(band)[1]);
    return centres;
}

// Exact equality works because the centres and the study's band points both come from
// BandFrequencies. A frequency that was rounded on the way would count as an ordinary sweep point.
bool IsAmong(const std::vector<double>& values, double value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Imperfect ground with a conductivity of 1.0 or more gets the finer steps; no ground, perfect
// ground and poorer ground share the other pair. A new step must divide 90, or PatternSteps
// throws: these give 30, 45, 9 and 18 steps to the quarter turn.
StudyGrids StudyGridsFor(const NecModel& model) {
    const bool like_sea =
        model.ground && !model.ground->perfect && model.ground->conductivity >= 1.0;
    return like_sea ? StudyGrids{3, 2} : StudyGrids{10, 5};
}

std::function<int(double mhz)> StudyPatternSteps(const NecModel& model,
                                                 std::span<const int> regions) {
    // Centres and grids are worked out once and captured by value, so the function stays valid
    // after `model` and the storage behind `regions` are gone.
    return [centres = BandCentres(model, regions), grids = StudyGridsFor(model)](double mhz) {
        return IsAmong(centres, mhz) ? grids.band_centre : grids.sweep;
    };
}

// Both callbacks test the same centres, so the frequencies solved on the band-centre grid are also
// those whose patterns are kept whole. For the others SolveTwoPort hands on the radiated-power
// form without the patterns.
void AskStudyPatterns(SolverControl& control, const NecModel& model, std::span<const int> regions) {
    control.pattern_step = StudyPatternSteps(model, regions);
    control.whole_patterns = [centres = BandCentres(model, regions)](double mhz) {
        return IsAmong(centres, mhz);
    };
}

// Returns indices into StudyFrequencies: the sweep from coarse to fine, then the band points in
// ascending frequency.
std::vector<std::size_t> StudySolveList(const NecModel& model, std::span<const int> regions) {
    const std::size_t all = StudyFrequencies(model, regions).size();
    const std::size_t sweep_points = std::min<std::size_t>(model.sweep.points, all);
    std::vector<std::size_t> list = CoarseToFine(sweep_points);
    for (std::size_t i = sweep_points; i < all; ++i) list.push_back(i);
    return list;
}

// Cuts the solve list into groups and reorders whole groups, so that each group becomes one part
// of the solver's work. Every index lands in `order` exactly once and `part_sizes` adds up to its
// length, which RunParts checks before it starts.
StudySolvePlan PlanStudySolve(const NecModel& model, std::span<const int> regions) {
    const std::vector<double> all = StudyFrequencies(model, regions);
    const std::vector<std::size_t> list = StudySolveList(model, regions);
    const std::size_t sweep_points = std::min<std::size_t>(model.sweep.points, all.size());
    // The bands of the first region are solved ahead of the other regions' bands. first(1) needs a
    // span that is not empty, hence the test.
    const std::vector<double> shown =
        regions.empty() ? std::vector<double>{} : StudyFrequencies(model, regions.first(1));
    // Rounded up, so that a short last group counts: with 4 to a group, 10 entries make (10 + 3) /
    // 4 = 3 groups, the last of 2.
    const std::size_t groups = (list.size() + kFrequenciesPerGroup - 1) / kFrequenciesPerGroup;
    const auto begin_of = [](std::size_t group) { return group * kFrequenciesPerGroup; };
    const auto end_of = [&](std::size_t group) {
        return std::min(list.size(), begin_of(group) + kFrequenciesPerGroup);
    };
    // Whether a group holds a point for which `wanted(index into all)`.
    const auto holds = [&](std::size_t group, auto&& wanted) {
        for (std::size_t k = begin_of(group); k < end_of(group); ++k)
            if (wanted(list[k])) return true;
        return false;
    };
    // The list opens with CoarseToFine's order, so its first FirstPassSize entries are exactly the
    // coarse pass.
    const std::size_t first_pass = FirstPassSize(sweep_points);
    const auto in_first_pass = [&](std::size_t i) {
        return std::find(list.begin(), list.begin() + std::ptrdiff_t(first_pass), i) !=
               list.begin() + std::ptrdiff_t(first_pass);
    };
    const auto shown_band = [&](std::size_t i) {
        // `shown` contains the whole sweep as well; without the index test every sweep point would
        // match.
        return i >= sweep_points && std::find(shown.begin(), shown.end(), all[i]) != shown.end();
    };
    const auto in_sweep = [&](std::size_t i) { return i < sweep_points; };
    const auto any = [](std::size_t) { return true; };

    StudySolvePlan plan;
    std::vector<bool> taken(groups, false);
    // Each call below is a priority: a group goes in at the first call that wants one of its
    // points, and brings its other points along.
    const auto take_groups = [&](auto&& wanted) {
        for (std::size_t group = 0; group < groups; ++group) {
            if (taken[group] || !holds(group, wanted)) continue;
            taken[group] = true;
            for (std::size_t k = begin_of(group); k < end_of(group); ++k)
                plan.order.push_back(list[k]);
            plan.part_sizes.push_back(end_of(group) - begin_of(group));
        }
    };
    // These go first because SolvedSoFar delivers nothing until the whole coarse pass is solved.
    take_groups(in_first_pass);
    take_groups(shown_band);
    take_groups(in_sweep);  // pass by pass, as the list runs
    take_groups(any);
    return plan;
}

namespace {

// What has been solved so far, kept in the study's own order.
class SolvedSoFar {
  public:
    SolvedSoFar(const std::vector<double>& all, std::size_t sweep_points)
        : points_(all.size()),
          solved_(all.size(), false),
          sweep_points_(sweep_points),
          first_pass_(CoarseToFine(sweep_points)) {
        first_pass_.resize(FirstPassSize(sweep_points));
        // Set for all points at once, so that unsolved ones reach InterpolateUnsolved with their
        // frequency in place.
        for (std::size_t i = 0; i < all.size(); ++i) points_[i].frequency_mhz = all[i];
    }

    // `at` is a place in the study's order, not in the order of solving.
    void Take(std::size_t at, const TwoPortPoint& point) {
        points_[at] = point;
        solved_[at] = true;
        fresh_ = true;
    }

    // Something arrived since the last delivery, and a whole curve exists.
    bool Deliverable() const {
        // The coarse pass includes both ends of the sweep, so once it is complete each unsolved
        // sweep point lies between two solved ones.
        return fresh_ && std::all_of(first_pass_.begin(), first_pass_.end(),
                                     [this](std::size_t i) { return solved_[i]; });
    }

    PartialStudy Deliver(double low_mhz, double high_mhz) {
        fresh_ = false;
        PartialStudy partial;
        partial.study.low_mhz = low_mhz;
        partial.study.high_mhz = high_mhz;
        // The interpolation fills in this copy; `points_` itself holds no estimates.
        partial.study.sweep.assign(points_.begin(),
                                   points_.begin() + std::ptrdiff_t(sweep_points_));
        partial.solved.assign(solved_.begin(), solved_.begin() + std::ptrdiff_t(sweep_points_));
        InterpolateUnsolved(partial.study.sweep, partial.solved);
        // Unsolved band points are left out, not estimated, so a place in this list can differ
        // from the one in the finished study.
        for (std::size_t i = sweep_points_; i < points_.size(); ++i)
            if (solved_[i]) partial.study.band_points.push_back(points_[i]);
        return partial;
    }

  private:
    std::vector<TwoPortPoint> points_;
    std::vector<bool> solved_;
    std::size_t sweep_points_;
    std::vector<std::size_t> first_pass_;
    bool fresh_ = false;
};

}  // namespace

// The callbacks set here refer to locals of this call, so `solve` must be done with them when it
// returns. The indices that reach the caller's own `solved` and `solved_radiation` are places in
// the order of solving, not in the study's.
DesignStudy SolveDesignStudy(const NecModel& model, std::span<const int> regions,
                             const SolverControl& control, const TwoPortSolver& solve,
                             const PartialStudyCallback& partial) {
    DesignStudy study;
    study.low_mhz = model.sweep.start_mhz;
    study.high_mhz = model.sweep.Last();

    // 1. The frequencies in the order they are solved.
    const std::vector<double> all = StudyFrequencies(model, regions);
    const StudySolvePlan plan = PlanStudySolve(model, regions);
    const std::vector<std::size_t>& order = plan.order;
    std::vector<double> asked;
    for (const std::size_t i : order) asked.push_back(all[i]);
    const std::size_t sweep_points = std::min<std::size_t>(model.sweep.points, all.size());

    // 2. Solved, with the study so far after each part.
    SolvedSoFar so_far(all, sweep_points);
    // A copy, so a callback that is not replaced below still goes straight to the caller. The part
    // sizes are replaced in every case, since they belong to this plan's order.
    SolverControl watched = control;
    watched.part_sizes = plan.part_sizes;
    if (partial) {
        watched.solved = [&](std::size_t index, const TwoPortPoint& point) {
            so_far.Take(order[index], point);
            if (control.solved) control.solved(index, point);
        };
        watched.progress = [&](int done, int total) {
            if (control.progress) control.progress(done, total);
            // RunParts reports progress after a part's points have been taken, so a delivery
            // includes that part. At done == total nothing goes out here: the complete study
            // follows at the end.
            if (done < total && so_far.Deliverable())
                partial(so_far.Deliver(study.low_mhz, study.high_mhz));
        };
    }
    // What each point radiates, by its place in `asked`.
    std::vector<std::optional<RadiatedPowerForm>> forms;
    std::vector<KeptPatterns> kept;
    if (control.pattern_step) {
        forms.resize(asked.size());
        watched.solved_radiation = [&](std::size_t index, const SolvedRadiation& radiation) {
            forms[index] = radiation.power;
            // SolveTwoPort leaves the patterns empty at a frequency that is not to be kept whole.
            if (!radiation.patterns.feed.empty())
                kept.push_back({asked[index], radiation.patterns});
            if (control.solved_radiation) control.solved_radiation(index, radiation);
        };
    }
    const std::vector<TwoPortPoint> solved = solve(model, asked, watched);

    // 3. Back in the study's order: the sweep, then the band points.
    std::vector<TwoPortPoint> in_order(all.size());
    // Undoes the permutation: with an order of 0, 8, 4 the second solution goes to place 8 of the
    // study.
    for (std::size_t k = 0; k < solved.size() && k < order.size(); ++k)
        in_order[order[k]] = solved[k];
    study.sweep.assign(in_order.begin(), in_order.begin() + std::ptrdiff_t(sweep_points));
    study.band_points.assign(in_order.begin() + std::ptrdiff_t(sweep_points), in_order.end());
    if (!forms.empty()) {
        std::vector<RadiatedPowerForm> forms_in_order(all.size());
        bool whole = true;
        for (std::size_t k = 0; k < solved.size() && k < order.size(); ++k) {
            whole = whole && forms[k].has_value();
            forms_in_order[order[k]] = forms[k].value_or(RadiatedPowerForm{});
        }
        // One missing form leaves both power lists empty, so that a default form is not taken for
        // a solved one.
        if (whole) {
            const auto split = forms_in_order.begin() + std::ptrdiff_t(sweep_points);
            study.sweep_power.assign(forms_in_order.begin(), split);
            study.band_power.assign(split, forms_in_order.end());
        }
        // Parts can finish in any order, so the patterns arrive unsorted.
        std::sort(kept.begin(), kept.end(), [](const KeptPatterns& a, const KeptPatterns& b) {
            return a.frequency_mhz < b.frequency_mhz;
        });
        study.kept_patterns = std::move(kept);
    }
    // Sent even when no partial study went out before, with every sweep point marked as solved.
    if (partial) {
        PartialStudy final_study;
        final_study.study = study;
        final_study.solved.assign(study.sweep.size(), true);
        final_study.complete = true;
        partial(final_study);
    }
    return study;
}

// The limits come from the study itself, so the bands can be listed without the model.
std::vector<AmateurBand> StudyBands(const DesignStudy& study, int region) {
    return BandsInRange(region, study.low_mhz, study.high_mhz);
}

// The curve and the shares cover the sweep alone. The band figures also use the band points, which
// are appended after the sweep and so are not in frequency order. A study with an empty sweep ends
// in an exception, as SummariseShares refuses an empty list.
StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair,
                            const std::vector<AmateurBand>& bands) {
    StudyFigures figures;
    figures.pair = pair;
    figures.curve = MakeSwrCurve(study.sweep, pair);
    figures.shares = SummariseShares(figures.curve.points);
    std::vector<SwrPoint> all = figures.curve.points;
    for (const TwoPortPoint& point : study.band_points) all.push_back(SwrPointOf(point, pair));
    figures.bands = FiguresPerBand(bands, all);
    if (study.HasPatterns()) {
        // One entry per sweep point, in step with `figures.curve.points`; `sweep_power` must be as
        // long as the sweep.
        for (std::size_t i = 0; i < study.sweep.size(); ++i)
            figures.budget.push_back(
                SharesOfPower(study.sweep[i], study.sweep_power[i], pair.load_ohms));
        // Points and forms are small; the kept patterns are read in place.
        std::vector<TwoPortPoint> points = study.sweep;
        // Points and forms are joined in the same order, sweep then bands, so that one index means
        // the same frequency in both.
        points.insert(points.end(), study.band_points.begin(), study.band_points.end());
        std::vector<RadiatedPowerForm> forms = study.sweep_power;
        forms.insert(forms.end(), study.band_power.begin(), study.band_power.end());
        figures.radiation =
            RadiationPerBand(bands, points, forms, study.kept_patterns, pair.load_ohms);
    }
    return figures;
}

StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair, int region) {
    return FiguresForPair(study, pair, StudyBands(study, region));
}

}  // namespace vantor::design
