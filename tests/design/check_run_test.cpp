#include "vantor/design/check_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::design {
namespace {

using Kind = CheckRefusal::Kind;

// A smooth two-port for every frequency, reporting by parts as the runner
// does; stops as the runner does once the cancel flag is set.
std::vector<TwoPortPoint> StandIn(const NecModel&, const std::vector<double>& frequencies,
                                  const SolverControl& control) {
    // All points are computed at once; the loop below only reports them part by part. At 7.1 MHz,
    // for example, z11 is 47.1 - 38.7j and z22 is 692.9. With no part sizes given, the points are
    // returned without any report.
    std::vector<TwoPortPoint> points;
    for (const double f : frequencies)
        points.push_back({f, {40 + f, 3 * f - 60}, {10, 0}, {10, 0}, {700 - f, 0}});
    std::size_t begin = 0;
    for (const std::size_t size : control.part_sizes) {
        // The flag is read before each part, so one set before the run stops it before any point
        // has been reported.
        if (control.cancel && control.cancel->IsCancelled()) throw SolverCancelled();
        for (std::size_t i = begin; i < begin + size; ++i)
            if (control.solved) control.solved(i, points[i]);
        // Moved on before the progress call, so that the count includes the part just reported:
        // parts of 2 and 3 give (2, 5) and then (5, 5).
        begin += size;
        if (control.progress) control.progress(int(begin), int(points.size()));
    }
    return points;
}

CheckRequest Request(std::string frequency) {
    CheckRequest request;
    request.frequency_text = std::move(frequency);
    request.solver = StandIn;
    request.with_patterns = false;
    return request;
}

// Every number read by one rule, and the first refusal in the order read:
// the numbers, the pair, then the model.
TEST(PlanCheck, ReadsTheNumbersThenThePairThenTheModel) {
    // The pair and the watts are compared only for rows whose plan is ready; refused rows leave
    // them empty.
    struct Row {
        const char* frequency;
        const char* load;
        const char* balun;
        const char* power;
        CheckRefusal refusal;
        LoadAndBalun pair;
        double watts;
    };
    const CheckRefusal ready{};
    const auto number = [](NumberProblem::Field field) {
        return CheckRefusal{.kind = Kind::kNumber, .number = {field}};
    };
    const auto pair = [](PairProblem::Kind kind, double value) {
        return CheckRefusal{.kind = Kind::kPair, .pair = {kind, value}};
    };
    const CheckRefusal model{.kind = Kind::kModel};
    using Field = NumberProblem::Field;
    // An empty text takes a default: load 650 and 100 W, with a balun that follows the load, 12
    // for 650 and 9 for 500. A load of 850 has no such balun, so one must be given. Spaces and a
    // plus sign are accepted, while a comma, zero or negative power and a number too large for a
    // double are refused. In the row with 7,1 and 850 both the frequency and the pair are bad, and
    // the pair is named because it is checked first.
    const Row rows[] = {
        {"7.1", "", "", "", ready, {650, 12}, 100},
        {"7.1", " 650", "", "", ready, {650, 12}, 100},
        {"7.1", "+500", "", " 400 ", ready, {500, 9}, 400},
        {"7.1", "850", "18", "", ready, {850, 18}, 100},
        {"7.1", "849.5", "", "", pair(PairProblem::Kind::kLoadNeedsBalun, 849.5), {}, 0},
        {"7.1", "40", "9", "", pair(PairProblem::Kind::kLoadOutOfRange, 40), {}, 0},
        {"7.1", "abc", "", "", number(Field::kLoad), {}, 0},
        {"7.1", "850", "7,1", "", number(Field::kBalun), {}, 0},
        {"7.1", "", "", "0", number(Field::kPower), {}, 0},
        {"7.1", "", "", "-5", number(Field::kPower), {}, 0},
        {"7.1", "1e400", "", "", number(Field::kLoad), {}, 0},
        {"7,1", "850", "", "", pair(PairProblem::Kind::kLoadNeedsBalun, 850), {}, 0},
        {"7,1", "", "", "", model, {}, 0},
        {"0.001", "", "", "", model, {}, 0},
    };
    for (const Row& row : rows) {
        CheckRequest request = Request(row.frequency);
        request.load_text = row.load;
        request.balun_text = row.balun;
        request.power_text = row.power;
        const CheckPlan plan = PlanCheck(request);
        // Names the row in each failure message, with quotes that make empty texts and leading
        // spaces visible.
        const std::string shown = std::string(row.frequency) + " / '" + row.load + "' / '" +
                                  row.balun + "' / '" + row.power + "'";
        EXPECT_EQ(plan.refusal, row.refusal) << shown;
        if (!plan.Ready()) continue;
        EXPECT_EQ(plan.pair, row.pair) << shown;
        EXPECT_EQ(plan.transmitter_watts, row.watts) << shown;
        // The deck carries the pair's load.
        ASSERT_TRUE(plan.check.model.load.has_value()) << shown;
        EXPECT_EQ(plan.check.model.load->ohms, row.pair.load_ohms) << shown;
    }
}

// The conductor's figures are those of the study solved directly, for the
// request's pair and for another pair and region chosen after the run.
TEST(RunCheck, GivesTheFiguresOfTheStudySolvedDirectly) {
    CheckRequest request = Request("7.1");
    // Puts the chosen region first and keeps the others, so the study also holds the bands of
    // region 3, which is asked for after the run.
    request.regions = RegionsShownFirst(2);
    ASSERT_EQ(request.regions, (std::vector<int>{2, 1, 3}));
    const CheckPlan plan = PlanCheck(request);
    ASSERT_TRUE(plan.Ready());
    int last_done = 0;
    // Starts at a value no run reports, so the test fails if the progress callback is never
    // called.
    int last_total = -1;
    std::vector<bool> complete;
    const CheckResult result = RunCheck(
        plan,
        {.progressed =
             [&](int done, int total) {
                 last_done = done;
                 last_total = total;
             },
         .study_so_far = [&](const PartialStudy& study) { complete.push_back(study.complete); }});
    EXPECT_EQ(last_done, plan.FrequencyCount());
    EXPECT_EQ(last_total, plan.FrequencyCount());
    // At least two studies must come, since the first has to be incomplete and the last complete.
    ASSERT_GE(complete.size(), 2u);
    EXPECT_FALSE(complete.front());
    EXPECT_TRUE(complete.back());

    // Solved in one call with no controls, so any difference from the result above must come from
    // the way RunCheck collects the reported points.
    const DesignStudy direct = SolveDesignStudy(plan.check.model, request.regions, {}, StandIn);
    // The doubles are compared exactly because both sides should do the same arithmetic on the
    // same points. The size checks end only this lambda when they fail, which keeps the loops
    // after them within both vectors.
    const auto expect_same = [](const StudyFigures& a, const StudyFigures& b) {
        EXPECT_EQ(a.pair, b.pair);
        ASSERT_EQ(a.curve.points.size(), b.curve.points.size());
        for (std::size_t i = 0; i < a.curve.points.size(); ++i) {
            EXPECT_EQ(a.curve.points[i].vswr, b.curve.points[i].vswr) << i;
            EXPECT_EQ(a.curve.points[i].resistor_share, b.curve.points[i].resistor_share) << i;
        }
        ASSERT_EQ(a.bands.size(), b.bands.size());
        for (std::size_t i = 0; i < a.bands.size(); ++i) {
            EXPECT_EQ(a.bands[i].band.name, b.bands[i].band.name);
            EXPECT_EQ(a.bands[i].largest_vswr, b.bands[i].largest_vswr);
        }
    };
    expect_same(result.Figures(), FiguresForPair(direct, {650, 12}, 2));
    expect_same(result.FiguresFor({850, 18}, 3), FiguresForPair(direct, {850, 18}, 3));
    ASSERT_TRUE(result.Best().has_value());
    EXPECT_EQ(result.Best()->pair, BestPair(direct)->pair);
}

TEST(RunCheck, StopsOnceCancelled) {
    const CheckPlan plan = PlanCheck(Request("7.1"));
    CancelFlag cancel;
    cancel.Cancel();
    EXPECT_THROW(RunCheck(plan, {}, &cancel), SolverCancelled);
}

// Without regions, the sweep alone: what the best-load search needs.
TEST(RunCheck, SolvesTheSweepAloneWithoutRegions) {
    CheckRequest request = Request("7.1");
    request.regions.clear();
    const CheckPlan plan = PlanCheck(request);
    const CheckResult result = RunCheck(plan);
    // The plan's count must leave out band points as well, or the progress total would never be
    // reached.
    EXPECT_EQ(int(result.study.sweep.size()), plan.FrequencyCount());
    EXPECT_TRUE(result.study.band_points.empty());
}

}  // namespace
}  // namespace vantor::design
