// The design check run from a request to its figures, the one conductor of
// every front end (vantor-cli, the design window, the sheet); a front end
// builds a request and presents what comes back:
//  1. PlanCheck reads the request's numbers (ReadTypedNumber), chooses the
//     load and balun, and prepares the model (PrepareCheck), or says why not
//     (CheckRefusal, worded by reasons.h);
//  2. RunCheck solves the plan, the sweep coarse to fine and the bands
//     (SolveDesignStudy), through the user's cache or a given solver, on the
//     calling thread: progress and the study so far go to the observer, and
//     a CancelFlag stops it;
//  3. the CheckResult gives the figures of the request's pair, and of any
//     other pair and region, without solving again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/design/best_load.h"
#include "vantor/design/design_check.h"
#include "vantor/design/partial_study.h"
#include "vantor/design/reasons.h"
#include "vantor/design/solver.h"
#include "vantor/design/study.h"

namespace vantor::design {

struct CheckRequest {
    std::string frequency_text;                 // the lowest frequency, as typed
    std::string load_text;                      // ohms; empty: kDefaultLoadOhms
    std::string balun_text;                     // N of N:1; empty: the drawing's balun for the load
    std::string power_text;                     // watts; empty: kDefaultTransmitterWatts
    std::string ground_key{kDefaultGroundKey};  // a key of kGroundChoices
    int tilt_degrees = vantor::kTiltDegrees;    // one of kTiltChoices
    // The ITU regions whose bands are solved, the one shown first (its
    // figures are CheckResult::Figures); none: the sweep alone.
    std::vector<int> regions{kDefaultRegion};
    double wire_radius = kDefaultWireRadius;  // metres, above zero
    bool use_cache = true;                    // the user's cache of solved points
    bool with_patterns = true;                // the power budget and the bands' radiation
    // When set, solves instead of nec2c and the cache (a test's stand-in).
    TwoPortSolver solver;
};

// A request read and its model prepared: ready to solve, or refused.
struct CheckPlan {
    CheckRefusal refusal;
    PreparedCheck check;  // the dimensions and the model; prepared once the pair is chosen
    LoadAndBalun pair{};  // chosen once the numbers read
    double transmitter_watts = kDefaultTransmitterWatts;
    CheckRequest request;

    bool Ready() const { return refusal.kind == CheckRefusal::Kind::kNone; }
    // How many frequencies RunCheck solves.
    int FrequencyCount() const;
};

// Step 1. Throws std::invalid_argument as PrepareCheck does (a radius not
// above zero, a ground or tilt that the choices lack).
//   {"7.1"} -> ready, pair {650, 12}, 100 W
//   {"7.1", load "850"} -> kPair {kLoadNeedsBalun, 850}
//   {"7.1", power "-5"} -> kNumber kPower     {"7,1"} -> kModel (kNoFrequency)
CheckPlan PlanCheck(const CheckRequest& request);

// The load and balun from their texts, read as typed: nothing for either
// one takes the default load, or the drawing's balun for the load. Sets
// `pair`, or returns why not (kNumber or kPair).
//   ("850", "18") -> {850, 18}     ("", nothing) -> {650, 12}
//   (" 650", "x") -> kNumber kBalun
CheckRefusal ReadPair(std::optional<std::string_view> load_text,
                      std::optional<std::string_view> balun_text, LoadAndBalun& pair);

// The transmitter's power from its text, above zero; sets `watts`, or
// returns kNumber kPower.   "400" -> 400     "0", "", "-5" -> kPower
CheckRefusal ReadPower(std::string_view power_text, double& watts);

// The ITU regions with `shown` first, then the others in their order:
//   2 -> {2, 1, 3}
std::vector<int> RegionsShownFirst(int shown);

// What a run reports, on the solving thread; either may be left out.
struct CheckObserver {
    std::function<void(int done, int total)> progressed;
    // The study so far once the sweep's first pass is in, then the final
    // one, marked complete (partial_study.h).
    PartialStudyCallback study_so_far;
};

// What a run gave: its study, and the figures drawn from it.
struct CheckResult {
    DesignStudy study;
    LoadAndBalun pair;  // the request's
    int region = kDefaultRegion;

    // The request's pair over the region shown; the study must have
    // solved the bands of a region.
    StudyFigures Figures() const { return FiguresFor(pair, region); }
    // Any pair, over any region the study solved.
    StudyFigures FiguresFor(const LoadAndBalun& other, int other_region) const;
    // The best load and balun over the sweep (BestPair).
    std::optional<PairFigures> Best() const { return BestPair(study); }
};

// Step 2, for a ready plan, on the calling thread (a worker thread for a
// window). Throws NecRunError when nec2c is missing or fails,
// SolverCancelled once `cancel` is set.
CheckResult RunCheck(const CheckPlan& plan, const CheckObserver& observer = {},
                     const CancelFlag* cancel = nullptr);

}  // namespace vantor::design
