// What the design check solves for one antenna, and the figures drawn from
// it: one two-port solution over the sweep and the amateur bands, then the
// figures for any load, balun and region without solving again.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "vantor/design/band_radiation.h"
#include "vantor/design/bands.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/power_budget.h"
#include "vantor/design/solver.h"
#include "vantor/design/swr_curve.h"
#include "vantor/design/two_port.h"

namespace vantor::design {

// What the solver gave: the two-port at each sweep frequency, and at the
// edges and centre of each band part inside the sweep for the regions asked
// (sorted, without the sweep's own frequencies); and when asked, what each
// of them radiates, with the whole patterns of the band parts' centres.
struct DesignStudy {
    double low_mhz = 0;   // the sweep's first frequency
    double high_mhz = 0;  // and its last
    std::vector<TwoPortPoint> sweep;
    std::vector<TwoPortPoint> band_points;
    // Parallel to `sweep` and `band_points`; both empty when the study was
    // solved without patterns.
    std::vector<RadiatedPowerForm> sweep_power;
    std::vector<RadiatedPowerForm> band_power;
    // The whole patterns the solver kept (AskStudyPatterns: the band parts'
    // centres), by frequency, ascending.
    std::vector<KeptPatterns> kept_patterns;

    bool HasPatterns() const {
        return !sweep.empty() && sweep_power.size() == sweep.size() &&
               band_power.size() == band_points.size();
    }
};

// The pattern grids of a study, their steps in degrees: a coarse one over
// the sweep, enough for the power budget, and a finer one at the band
// parts' centres, whose figures and cuts are shown (a divisor of 10, for
// the gains at 10, 20 and 30 degrees).
struct StudyGrids {
    int sweep;
    int band_centre;

    friend bool operator==(const StudyGrids&, const StudyGrids&) = default;
};

// The grids for a model's ground, chosen by how far each moves the radiated
// share from a 1 degree grid's (bench/pattern_grid_error, designs of 3.5,
// 7.1 and 14.2 MHz, across F to 5F):
//  - over a ground that conducts like sea water (1 S/m or more, not
//    perfect), whose reflection bends the low lobes sharply: 3 and 2
//    degrees, within 0.4 and 0.15 points (10 and 5 degrees would miss by up
//    to 3.2 and 1.0 points);
//  - over any other ground and in free space: 10 and 5 degrees, within 0.45
//    and 0.05 points.
StudyGrids StudyGridsFor(const NecModel& model);

// SolverControl::pattern_step for SolveDesignStudy(model, regions): the
// band-centre step of StudyGridsFor(model) at the centre of each band part
// inside the sweep of each region in `regions`, its sweep step elsewhere.
std::function<int(double mhz)> StudyPatternSteps(const NecModel& model,
                                                 std::span<const int> regions);

// Asks `control` for the study's patterns, as SolveDesignStudy(model,
// regions) wants them: pattern_step as StudyPatternSteps gives it, and the
// whole patterns kept at the band parts' centres alone (every other point
// hands over only its form).
void AskStudyPatterns(SolverControl& control, const NecModel& model, std::span<const int> regions);

// The frequencies to solve: the sweep's, then the bands' extra ones.
std::vector<double> StudyFrequencies(const NecSweep& sweep, const std::vector<AmateurBand>& bands);

// The same for a model's sweep and the bands inside it of each ITU region in
// `regions`: what SolveDesignStudy solves.
std::vector<double> StudyFrequencies(const NecModel& model, std::span<const int> regions);

// How SolveDesignStudy solves StudyFrequencies(model, regions). Over
// ground nec2c carries a little from one frequency to the next inside one
// process, so each point keeps its company: its group, the solve list
// (StudySolveList) cut in fours, solved by one nec2c process in the list's
// order. Neither the order of the groups, nor the region shown, nor what
// the cache held changes a digit. The list is the sweep coarse to fine
// (CoarseToFine, sweep_order.h), then the band points; so the sweep's first
// pass fills the first groups, and each point is solved once. The groups
// run in this order:
//  1. those holding the sweep's first pass: a whole curve early;
//  2. those holding band points of the first region in `regions` (the one
//     shown);
//  3. the other sweep groups, pass by pass;
//  4. the rest: the other regions' band points.
inline constexpr std::size_t kFrequenciesPerGroup = 4;

// Indices into StudyFrequencies(model, regions): the sweep's coarse to
// fine, then the band points in their order.
std::vector<std::size_t> StudySolveList(const NecModel& model, std::span<const int> regions);

struct StudySolvePlan {
    std::vector<std::size_t> order;       // indices into StudyFrequencies
    std::vector<std::size_t> part_sizes;  // the solver's parts over `order`
};

StudySolvePlan PlanStudySolve(const NecModel& model, std::span<const int> regions);

// Solves the two-port at the frequencies, as SolveTwoPort does; a test may
// stand in for the solver.
using TwoPortSolver = std::function<std::vector<TwoPortPoint>(
    const NecModel&, const std::vector<double>&, const SolverControl&)>;

struct PartialStudy;  // partial_study.h
using PartialStudyCallback = std::function<void(const PartialStudy&)>;

// Solves the model (which must have a load; its value does not matter) over
// its sweep and the bands inside it of each ITU region in `regions` (none:
// the sweep alone), as PlanStudySolve says. Runs, reports and
// stops as SolveTwoPort does (see solver.h): call it on a worker thread.
// `partial`, when given, receives the study so far after each part once the
// sweep's first pass is in (a whole curve, the rest interpolated), and
// last the final study, marked complete; a run that fails or is cancelled
// ends without the final one.
// With SolverControl::pattern_step set (AskStudyPatterns), the final study
// carries each point's form, when `solve` gave every one of them, and the
// whole patterns `solve` handed over; the study so far carries none.
// `solve` must honour SolverControl::part_sizes.
DesignStudy SolveDesignStudy(const NecModel& model, std::span<const int> regions,
                             const SolverControl& control = {},
                             const TwoPortSolver& solve = SolveTwoPort,
                             const PartialStudyCallback& partial = {});

// The band parts of ITU `region` inside the study's range.
std::vector<AmateurBand> StudyBands(const DesignStudy& study, int region);

// The figures of one load and balun.
struct StudyFigures {
    LoadAndBalun pair;
    SwrCurve curve;                  // over the sweep, with the resistor's share
    ShareSummary shares;             // over the sweep
    std::vector<BandFigures> bands;  // over each band's sweep and extra points
    // When the study has patterns (else empty): the shares of the fed power
    // at each point of `curve`, and each band's radiation, parallel to `bands`
    // (the bands' centres need their kept patterns).
    std::vector<PowerShares> budget;
    std::vector<BandRadiation> radiation;
};

// For the band parts `bands`, which the study must have solved.
StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair,
                            const std::vector<AmateurBand>& bands);

// For the bands of ITU `region`, which the study must have solved.
StudyFigures FiguresForPair(const DesignStudy& study, const LoadAndBalun& pair, int region);

}  // namespace vantor::design
