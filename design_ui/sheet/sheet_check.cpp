#include "sheet_check.h"

#include <QCoreApplication>
#include <stdexcept>

#include "check_texts.h"
#include "reason_texts.h"
#include "sheet_bands.h"
#include "vantor/design/load_choices.h"

namespace vantor::design_ui {
namespace {

struct SheetCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetCheckTexts)
};

std::string Local(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The window's sentence as a clause: the command line adds its own ending.
QString Clause(QString sentence) {
    if (sentence.endsWith(QLatin1Char('.'))) sentence.chop(1);
    return sentence;
}

}  // namespace

std::optional<SheetCheckResult> CheckForSheet(std::string_view text, const SheetCheck& check,
                                              const design::TwoPortSolver& solve,
                                              std::string& why) {
    const design::PreparedCheck prepared = design::PrepareCheck(
        text, {.ground_key = check.ground_key, .tilt_degrees = check.tilt_degrees});
    if (!prepared.Ready()) {
        why = Local(Clause(RefusalText(prepared)));
        return std::nullopt;
    }
    design::PairProblem problem;
    const std::optional<design::LoadAndBalun> pair = design::ChooseLoadAndBalun(
        check.load_ohms.value_or(design::kDefaultLoadOhms), check.balun_ratio, problem);
    if (!pair) {
        const QString reason = PairProblemText(problem);
        why = Local(problem.kind == design::PairProblem::Kind::kLoadNeedsBalun
                        ? SheetCheckTexts::tr("%1; give --balun N for N:1").arg(reason)
                        : reason);
        return std::nullopt;
    }

    const int regions[] = {check.region};
    design::DesignStudy study;
    try {
        design::SolverControl control;
        design::AskStudyPatterns(control, prepared.model, regions);
        study = design::SolveDesignStudy(prepared.model, regions, control, solve);
    } catch (const design::NecRunError& error) {
        why = Local(SheetCheckTexts::tr("the NEC-2 check failed: %1").arg(RunErrorText(error)));
        return std::nullopt;
    } catch (const std::exception& error) {
        why = Local(SheetCheckTexts::tr("the NEC-2 check failed: %1")
                        .arg(QString::fromLocal8Bit(error.what())));
        return std::nullopt;
    }
    const double lowest = prepared.dimensions.F;
    const design::StudyFigures figures = design::FiguresForPair(study, *pair, check.region);
    return SheetCheckResult{
        SheetCheckedLines(figures, lowest, kRangeFactor * lowest, check.transmitter_watts,
                          check.ground_key, check.tilt_degrees),
        SheetBandTable(figures, check.region)};
}

}  // namespace vantor::design_ui
