/*
 * Takes a check from typed text to a finished study in two stages. PlanCheck reads the load, balun
 * and power, prepares the model and records the first refusal it meets, without solving anything.
 * RunCheck then solves the plan's model for its regions, with the solver the request chose, and
 * reports progress through the observer. It does not ask whether the plan is ready, so the caller
 * has to do that first.
 */
#include "vantor/design/check_run.h"

#include "vantor/design/cached_two_port.h"
#include "vantor/design/typed_number.h"

namespace vantor::design {
namespace {

CheckRefusal NumberRefused(NumberProblem::Field field) {
    return {.kind = CheckRefusal::Kind::kNumber, .number = {field}};
}

// The solver a plan runs: the request's own, or nec2c with or without the
// user's cache.
TwoPortSolver SolverOf(const CheckRequest& request) {
    // A solver given in the request wins, and use_cache is then not looked at.
    if (request.solver) return request.solver;
    return request.use_cache ? SolverWithUserCache() : TwoPortSolver(SolveTwoPort);
}

}  // namespace

// A default-made refusal means success. The pair is written only then; after a refusal it keeps
// its earlier value. A missing load takes the default, while a missing balun is passed on as
// missing for ChooseLoadAndBalun to settle.
CheckRefusal ReadPair(std::optional<std::string_view> load_text,
                      std::optional<std::string_view> balun_text, LoadAndBalun& pair) {
    std::optional<double> load = kDefaultLoadOhms;
    std::optional<double> balun;
    if (load_text) {
        load = ReadTypedNumber(*load_text);
        if (!load) return NumberRefused(NumberProblem::Field::kLoad);
    }
    if (balun_text) {
        balun = ReadTypedNumber(*balun_text);
        if (!balun) return NumberRefused(NumberProblem::Field::kBalun);
    }
    PairProblem problem;
    const std::optional<LoadAndBalun> chosen = ChooseLoadAndBalun(*load, balun, problem);
    if (!chosen) return {.kind = CheckRefusal::Kind::kPair, .pair = problem};
    pair = *chosen;
    return {};
}

CheckRefusal ReadPower(std::string_view power_text, double& watts) {
    const std::optional<double> read = ReadTypedNumber(power_text);
    // Written as a negated comparison so that NaN is refused along with zero and negative powers.
    if (!read || !(*read > 0)) return NumberRefused(NumberProblem::Field::kPower);
    watts = *read;
    return {};
}

// With regions 1, 2 and 3, shown 2 gives 2, 1, 3. The order counts: RunCheck takes the first
// region as the result's own.
std::vector<int> RegionsShownFirst(int shown) {
    std::vector<int> regions = {shown};
    for (const int region : kRegions)
        if (region != shown) regions.push_back(region);
    return regions;
}

CheckPlan PlanCheck(const CheckRequest& request) {
    CheckPlan plan;
    plan.request = request;
    // An empty field counts as not given. The view points into the request's string, which
    // outlives its use here.
    const auto given = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
    };
    // 1. The numbers and the pair, before the model: the deck carries the load.
    plan.refusal = ReadPair(given(request.load_text), given(request.balun_text), plan.pair);
    // Skipped after a refused pair, so the first refusal is not overwritten. An empty text leaves
    // the plan's own watts in place.
    if (plan.Ready() && !request.power_text.empty())
        plan.refusal = ReadPower(request.power_text, plan.transmitter_watts);
    if (!plan.Ready()) return plan;
    // 2. The model, refused outside the range the check models or when it
    // breaks one of NEC-2's rules.
    plan.check = PrepareCheck(request.frequency_text, {.wire_radius = request.wire_radius,
                                                       .load_ohms = plan.pair.load_ohms,
                                                       .ground_key = request.ground_key,
                                                       .tilt_degrees = request.tilt_degrees});
    // Only the kind is set; the reason itself stays in plan.check.
    if (!plan.check.Ready()) plan.refusal.kind = CheckRefusal::Kind::kModel;
    return plan;
}

int CheckPlan::FrequencyCount() const {
    return int(StudyFrequencies(check.model, request.regions).size());
}

StudyFigures CheckResult::FiguresFor(const LoadAndBalun& other, int other_region) const {
    return FiguresForPair(study, other, other_region);
}

CheckResult RunCheck(const CheckPlan& plan, const CheckObserver& observer,
                     const CancelFlag* cancel) {
    const std::vector<int>& regions = plan.request.regions;
    SolverControl control;
    // The flag is borrowed, so it must live until the run ends.
    control.cancel = cancel;
    control.progress = observer.progressed;
    if (plan.request.with_patterns) AskStudyPatterns(control, plan.check.model, regions);
    CheckResult result;
    result.study = SolveDesignStudy(plan.check.model, regions, control, SolverOf(plan.request),
                                    observer.study_so_far);
    result.pair = plan.pair;
    result.region = regions.empty() ? kDefaultRegion : regions.front();
    return result;
}

}  // namespace vantor::design
