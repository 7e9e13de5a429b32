#include "vantor/design/study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "vantor/design/design_check.h"
#include "vantor/design/grounds.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/partial_study.h"
#include "vantor/design/pattern_grid.h"
#include "vantor/design/sweep_order.h"
#include "vantor/dimensions.h"

namespace vantor::design {
namespace {

// The sweep stays as it is, first; each band adds its edges and centre
// unless the sweep already has them.
TEST(StudyFrequencies, AddsTheBandPointsAfterTheSweep) {
    const NecSweep sweep{7.1, 0.355, 81};
    const std::vector<AmateurBand> bands = BandsInRange(1, 7.1, 35.5);
    const std::vector<double> frequencies = StudyFrequencies(sweep, bands);
    for (int i = 0; i < sweep.points; ++i) EXPECT_EQ(frequencies[i], sweep.Frequency(i));
    const std::vector<double> extra(frequencies.begin() + sweep.points, frequencies.end());
    EXPECT_TRUE(std::is_sorted(extra.begin(), extra.end()));
    // 7 bands x 3 points, less 7.1: the 40 m part starts at the sweep's
    // first point.
    EXPECT_EQ(extra.size(), 7u * 3u - 1u);
    EXPECT_EQ(std::count(frequencies.begin(), frequencies.end(), 7.1), 1);
    for (double f : {7.15, 7.2, 10.1, 10.125, 10.15, 24.89, (24.89 + 24.99) / 2, 24.99, 29.7})
        EXPECT_EQ(std::count(extra.begin(), extra.end(), f), 1) << f;
}

// Sea water alone needs the fine grids; every grid the study asks lies on
// the gains' elevations (10, 20, 30) at the band centres and is one nec2c
// and PatternGridFor take.
TEST(StudyGridsFor, FineOverSeaWaterAloneAndEveryCentreGridHoldsTheGainsElevations) {
    for (const GroundChoice& ground : kGroundChoices) {
        SCOPED_TRACE(ground.key);
        AntennaModelOptions options;
        options.ground = ground.ground;
        options.sweep_points = 2;
        const NecModel model = BuildAntennaModel(vantor::ComputeDimensions(7.1), options);
        const StudyGrids grids = StudyGridsFor(model);
        const bool sea = std::string_view(ground.key) == "sea";
        EXPECT_EQ(grids, sea ? (StudyGrids{3, 2}) : (StudyGrids{10, 5}));
        EXPECT_EQ(10 % grids.band_centre, 0);
        EXPECT_NO_THROW(PatternGridFor(model, grids.sweep));
        EXPECT_NO_THROW(PatternGridFor(model, grids.band_centre));
    }
}

// The bands' figures take the band points as well as the sweep's: a band
// between two sweep points has only its own.
TEST(FiguresForPair, ReadsEachBandAtItsOwnPoints) {
    // The same simple two-port at every frequency, except one band point.
    const TwoPortPoint plain{0, {600, 0}, {100, 0}, {100, 0}, {700, 0}};
    DesignStudy study;
    for (double f : {7.0, 8.0, 9.0}) {
        study.sweep.push_back(plain);
        study.sweep.back().frequency_mhz = f;
    }
    const std::vector<AmateurBand> bands = {{"x", 7.4, 7.6}};
    for (double f : {7.4, 7.5, 7.6}) {
        study.band_points.push_back(plain);
        study.band_points.back().frequency_mhz = f;
    }
    study.band_points[1].z11 = {1200, 0};
    const StudyFigures figures = FiguresForPair(study, {650, 12}, bands);
    ASSERT_EQ(figures.bands.size(), 1u);
    EXPECT_EQ(figures.curve.points.size(), 3u);
    const double zin = 1200 - 100.0 * 100.0 / (700 + 650);
    EXPECT_NEAR(figures.bands[0].largest_vswr, zin / 600, 1e-12);
    EXPECT_NEAR(figures.shares.largest, figures.shares.smallest, 1e-15);
}

// The plan: whole groups of four of the solve list (the sweep coarse to
// fine, then the band points), each once and the same whatever region is
// shown: the first pass's groups first, then the shown region's band
// points, the sweep, and the other regions' band points last.
TEST(PlanStudySolve, SolvesEachPointOnceInItsGroupFirstPassFirst) {
    const NecModel model = PrepareCheck("7.1").model;
    const std::size_t sweep = std::size_t(model.sweep.points);
    std::set<std::vector<std::size_t>> groups_of_first_region;
    for (const int shown : kRegions) {
        std::vector<int> regions = {shown};
        for (const int region : kRegions)
            if (region != shown) regions.push_back(region);
        const std::vector<double> all = StudyFrequencies(model, regions);
        const std::vector<double> of_shown = StudyFrequencies(model, std::span(regions).first(1));
        const std::vector<std::size_t> list = StudySolveList(model, regions);
        const StudySolvePlan plan = PlanStudySolve(model, regions);
        const auto is_shown_band = [&](std::size_t i) {
            return i >= sweep && std::count(of_shown.begin(), of_shown.end(), all[i]) == 1;
        };

        // Each point once.
        std::vector<std::size_t> sorted = plan.order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted.size(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i) ASSERT_EQ(sorted[i], i);
        // Each part a group: four neighbours of the list, from a multiple of four.
        std::vector<std::vector<std::size_t>> parts;
        std::size_t at = 0;
        for (const std::size_t size : plan.part_sizes) {
            parts.emplace_back(plan.order.begin() + std::ptrdiff_t(at),
                               plan.order.begin() + std::ptrdiff_t(at + size));
            const auto in_list = std::find(list.begin(), list.end(), parts.back().front());
            const std::size_t k = std::size_t(in_list - list.begin());
            EXPECT_EQ(k % kFrequenciesPerGroup, 0u);
            EXPECT_EQ(parts.back(),
                      std::vector<std::size_t>(in_list, in_list + std::ptrdiff_t(size)));
            EXPECT_TRUE(size == kFrequenciesPerGroup || k + size == list.size());
            at += size;
        }
        ASSERT_EQ(at, plan.order.size());
        const std::set<std::vector<std::size_t>> groups(parts.begin(), parts.end());
        if (groups_of_first_region.empty()) groups_of_first_region = groups;
        EXPECT_EQ(groups, groups_of_first_region) << "region " << shown;

        // The first three parts hold the first pass, every 8th point and the last.
        std::set<std::size_t> first_parts;
        for (std::size_t p = 0; p < 3; ++p) first_parts.insert(parts[p].begin(), parts[p].end());
        for (const std::size_t i : {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80})
            EXPECT_TRUE(first_parts.contains(i)) << i;
        // Every shown band point in a part before the first part of sweep
        // points alone past the first pass; the parts of other regions'
        // band points alone after the last part holding a sweep point.
        const auto has = [&](const std::vector<std::size_t>& part, auto&& wanted) {
            return std::any_of(part.begin(), part.end(), wanted);
        };
        const auto in_sweep = [&](std::size_t i) { return i < sweep; };
        std::size_t first_sweep_part = parts.size(), last_sweep_part = 0;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (has(parts[p], in_sweep)) last_sweep_part = p;
            if (p >= 3 && first_sweep_part == parts.size() && has(parts[p], in_sweep) &&
                !has(parts[p], is_shown_band))
                first_sweep_part = p;
        }
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (has(parts[p], is_shown_band)) {
                EXPECT_LT(p, first_sweep_part) << "region " << shown;
            }
            if (!has(parts[p], in_sweep) && !has(parts[p], is_shown_band)) {
                EXPECT_GT(p, last_sweep_part) << "region " << shown;
            }
        }
    }
}

// A stand-in for the runner: solves in the parts asked, in their order,
// reporting each point and then the progress, as SolveTwoPort does. Its
// impedance bends with the frequency (f squared), so that an interpolated
// point differs from a solved one.
std::vector<TwoPortPoint> SolveInParts(const NecModel&, const std::vector<double>& frequencies,
                                       const SolverControl& control) {
    std::vector<TwoPortPoint> points;
    for (double f : frequencies) points.push_back({f, {f * f, 0}, {10, 0}, {10, 0}, {700, 0}});
    std::size_t begin = 0;
    for (const std::size_t size : control.part_sizes) {
        const std::size_t end = begin + size;
        for (std::size_t i = begin; i < end; ++i)
            if (control.solved) control.solved(i, points[i]);
        if (control.progress) control.progress(int(end), int(points.size()));
        begin = end;
    }
    return points;
}

// Each delivery is a whole curve over the sweep: solved points as solved,
// the others on the line between solved neighbours; the first comes once
// the first pass is in, the last is the final study.
TEST(SolveDesignStudy, DeliversAWholeCurveAfterEachPartOnceTheFirstPassIsIn) {
    const NecModel model = PrepareCheck("7.1").model;
    const std::vector<double> frequencies = model.sweep.Frequencies();
    std::vector<PartialStudy> deliveries;
    const DesignStudy study = SolveDesignStudy(
        model, std::vector<int>{1}, {}, SolveInParts,
        [&deliveries](const PartialStudy& partial) { deliveries.push_back(partial); });

    ASSERT_GE(deliveries.size(), 3u);
    // The first delivery: the first pass's three groups (its 11 points and
    // the first of the second pass).
    EXPECT_EQ(std::count(deliveries.front().solved.begin(), deliveries.front().solved.end(), true),
              12);
    std::size_t solved_before = 0;
    for (const PartialStudy& partial : deliveries) {
        ASSERT_EQ(partial.study.sweep.size(), frequencies.size());
        ASSERT_EQ(partial.solved.size(), frequencies.size());
        EXPECT_TRUE(partial.solved.front() && partial.solved.back());
        const auto solved =
            std::size_t(std::count(partial.solved.begin(), partial.solved.end(), true));
        EXPECT_GT(solved + partial.study.band_points.size(), solved_before);
        solved_before = solved + partial.study.band_points.size();
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const double f = frequencies[i];
            const double z11 = partial.study.sweep[i].z11.real();
            EXPECT_EQ(partial.study.sweep[i].frequency_mhz, f);
            if (partial.solved[i])
                EXPECT_EQ(z11, f * f) << i;
            else  // a chord of a convex curve lies above it
                EXPECT_GT(z11, f * f) << i;
        }
    }
    const PartialStudy& last = deliveries.back();
    EXPECT_TRUE(last.complete);
    EXPECT_EQ(std::count(last.solved.begin(), last.solved.end(), false), 0);
    for (std::size_t i = 0; i + 1 < deliveries.size(); ++i) EXPECT_FALSE(deliveries[i].complete);
    ASSERT_EQ(last.study.band_points.size(), study.band_points.size());
    for (std::size_t i = 0; i < study.sweep.size(); ++i)
        EXPECT_EQ(last.study.sweep[i].z11, study.sweep[i].z11);
    for (std::size_t i = 0; i < study.band_points.size(); ++i)
        EXPECT_EQ(last.study.band_points[i].frequency_mhz, study.band_points[i].frequency_mhz);
    // The final study is in the study's order whatever the solving order.
    for (std::size_t i = 0; i < study.sweep.size(); ++i)
        EXPECT_EQ(study.sweep[i].frequency_mhz, frequencies[i]);
    EXPECT_TRUE(std::is_sorted(study.band_points.begin(), study.band_points.end(),
                               [](const TwoPortPoint& a, const TwoPortPoint& b) {
                                   return a.frequency_mhz < b.frequency_mhz;
                               }));
}

// Each frequency's form comes back beside its point, in the study's order
// whatever the solving order; the whole patterns only at
// the band centres, on the fine grid. Here each form names its frequency
// and grid, and each pattern is one sample that names its frequency.
TEST(SolveDesignStudy, KeepsEachPointsFormBesideItAndTheCentresPatterns) {
    const NecModel model = PrepareCheck("7.1").model;
    const int regions[] = {1};
    SolverControl control;
    AskStudyPatterns(control, model, regions);
    const TwoPortSolver with_patterns =
        [](const NecModel& m, const std::vector<double>& frequencies, const SolverControl& c) {
            SolverControl marked = c;
            marked.solved = [&c, &frequencies](std::size_t i, const TwoPortPoint& point) {
                const double f = frequencies[i];
                SolvedRadiation radiation{{f, double(c.pattern_step(f)), {}}, {}};
                if (KeepsWholePatterns(c, f)) {
                    const FarFieldSample mark{0, 0, {f, 0}, {}};
                    radiation.patterns = {{mark}, {mark}};
                }
                c.solved_radiation(i, radiation);
                if (c.solved) c.solved(i, point);
            };
            return SolveInParts(m, frequencies, marked);
        };
    const DesignStudy study =
        SolveDesignStudy(model, regions, control, with_patterns, [](const PartialStudy&) {});
    ASSERT_TRUE(study.HasPatterns());
    std::vector<double> centres;
    for (const AmateurBand& band : StudyBands(study, 1))
        centres.push_back(BandFrequencies(band)[1]);
    std::sort(centres.begin(), centres.end());
    const auto check = [&](const std::vector<TwoPortPoint>& points,
                           const std::vector<RadiatedPowerForm>& forms) {
        ASSERT_EQ(forms.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double f = points[i].frequency_mhz;
            EXPECT_EQ(forms[i].feed, f);
            const bool centre = std::find(centres.begin(), centres.end(), f) != centres.end();
            EXPECT_EQ(forms[i].load, centre ? 5 : 10) << f;
        }
    };
    check(study.sweep, study.sweep_power);
    check(study.band_points, study.band_power);
    ASSERT_EQ(study.kept_patterns.size(), centres.size());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        EXPECT_EQ(study.kept_patterns[i].frequency_mhz, centres[i]);
        ASSERT_EQ(study.kept_patterns[i].patterns.feed.size(), 1u);
        EXPECT_EQ(study.kept_patterns[i].patterns.feed[0].e_theta.real(), centres[i]);
    }

    // A solver that gives no patterns: none in the study, none in its figures.
    const DesignStudy without = SolveDesignStudy(model, regions, control, SolveInParts);
    EXPECT_FALSE(without.HasPatterns());
    EXPECT_TRUE(without.kept_patterns.empty());
    const StudyFigures figures = FiguresForPair(without, {650, 12}, 1);
    EXPECT_TRUE(figures.budget.empty());
    EXPECT_TRUE(figures.radiation.empty());
}

}  // namespace
}  // namespace vantor::design
