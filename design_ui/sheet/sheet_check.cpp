#include "sheet_check.h"

#include <stdexcept>

#include "check_texts.h"
#include "vantor/design/load_choices.h"

namespace vantor::design_ui {

std::optional<CheckedLoadLines> CheckForSheet(std::string_view text, const SheetCheck& check,
                                              const design::TwoPortSolver& solve,
                                              std::string& why) {
    const design::PreparedCheck prepared = design::PrepareCheck(text);
    if (!prepared.Ready()) {
        why = prepared.broken_rules.empty() ? "no frequency to check"
                                            : "the NEC-2 model breaks a rule";
        return std::nullopt;
    }
    design::PairProblem problem;
    const std::optional<design::LoadAndBalun> pair = design::ChooseLoadAndBalun(
        check.load_ohms.value_or(design::kDefaultLoadOhms), check.balun_ratio, problem);
    if (!pair) {
        why = problem.kind == design::PairProblem::Kind::kLoadNeedsBalun
                  ? "that load needs its balun: give --balun N for N:1"
                  : "the load must be from 50 to 5000 ohms, the balun ratio at most 1000";
        return std::nullopt;
    }

    design::DesignStudy study;
    try {
        study = design::SolveDesignStudy(prepared.model, {}, {}, solve);
    } catch (const std::exception& error) {
        why = std::string("the NEC-2 check failed: ") + error.what();
        return std::nullopt;
    }
    const double lowest = prepared.dimensions.F;
    const design::StudyFigures figures =
        design::FiguresForPair(study, *pair, std::vector<design::AmateurBand>{});
    return SheetCheckedLines(figures, lowest, kRangeFactor * lowest, check.transmitter_watts);
}

}  // namespace vantor::design_ui
