/*
 * Runs one design check on the calling thread, from options to worded lines and band table. The
 * options become a CheckRequest, PlanCheck accepts or refuses it, and only a ready plan goes on to
 * RunCheck. Every way out without a result sets the reason first; on success it is left untouched.
 */
#include "sheet_check.h"

#include <QCoreApplication>
#include <charconv>
#include <exception>

#include "check_texts.h"
#include "design_language.h"
#include "sheet_bands.h"
#include "vantor/design/check_run.h"
#include "vantor/design/reasons.h"

namespace vantor::design_ui {
namespace {

struct SheetCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetCheckTexts)
};

std::string Local(const QString& text) { return text.toLocal8Bit().toStdString(); }

// A number the command line has read, as a text that reads back to it.
std::string Typed(std::optional<double> value) {
    // An empty text stands for a value not given, which is not the same as a zero.
    if (!value) return {};
    char text[32];
    // Without a precision to_chars writes the shortest text that reads back to the same double,
    // with a point in any locale: 850.0 becomes "850". A double needs at most 24 characters, so 32
    // are enough. No terminator is written, hence the string made from the range.
    const auto end = std::to_chars(text, text + sizeof text, *value).ptr;
    return std::string(text, end);
}

design::CheckRequest RequestFor(std::string_view text, const SheetCheck& check,
                                const design::TwoPortSolver& solve) {
    design::CheckRequest request;
    request.frequency_text = std::string(text);
    request.load_text = Typed(check.load_ohms);
    request.balun_text = Typed(check.balun_ratio);
    request.power_text = Typed(check.transmitter_watts);
    request.ground_key = check.ground_key;
    request.tilt_degrees = check.tilt_degrees;
    // Just one region is planned, the same one that later heads the band table.
    request.regions = {check.region};
    request.use_cache = check.use_cache;
    request.solver = solve;
    return request;
}

}  // namespace

std::optional<SheetCheckResult> CheckForSheet(std::string_view text, const SheetCheck& check,
                                              const design::TwoPortSolver& solve,
                                              std::string& why) {
    const design::Language language = ShownLanguage();
    const design::CheckPlan plan = design::PlanCheck(RequestFor(text, check, solve));
    if (!plan.Ready()) {
        why = design::DescribeCheckRefusal(plan.refusal, plan.check, text, language,
                                           design::BalunAdvice::kBalunOption);
        return std::nullopt;
    }
    std::optional<design::CheckResult> result;
    // NecRunError has its own handler because DescribeRunError can word it in the language shown;
    // other exceptions offer only their what() text, read in the local encoding.
    try {
        result = design::RunCheck(plan);
    } catch (const design::NecRunError& error) {
        why = Local(SheetCheckTexts::tr("the NEC-2 check failed: %1")
                        .arg(QString::fromStdString(design::DescribeRunError(error, language))));
        return std::nullopt;
    } catch (const std::exception& error) {
        why = Local(SheetCheckTexts::tr("the NEC-2 check failed: %1")
                        .arg(QString::fromLocal8Bit(error.what())));
        return std::nullopt;
    }
    // The computed F, not the typed text, gives both ends of the range named in the lines: F and
    // kRangeFactor times F.
    const double lowest = plan.check.dimensions.F;
    const design::StudyFigures figures = result->Figures();
    return SheetCheckResult{
        SheetCheckedLines(figures, lowest, kRangeFactor * lowest, plan.transmitter_watts,
                          check.ground_key, check.tilt_degrees),
        SheetBandTable(figures, check.region), figures.pair};
}

}  // namespace vantor::design_ui
