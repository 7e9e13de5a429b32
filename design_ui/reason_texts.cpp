/*
 * Turns the design library's reasons into QStrings, asking for the language at each call; a text
 * fetched earlier therefore keeps its old language until it is fetched again.
 */
#include "reason_texts.h"

#include "design_language.h"

namespace vantor::design_ui {

QString RuleBreachText(const design::NecRuleBreach& breach) {
    return QString::fromStdString(design::DescribeBreach(breach, ShownLanguage()));
}

QString PairProblemText(const design::PairProblem& problem) {
    return QString::fromStdString(design::DescribePairProblem(problem, ShownLanguage()));
}

QString NumberProblemText(const design::NumberProblem& problem) {
    return QString::fromStdString(design::DescribeNumberProblem(problem, ShownLanguage()));
}

QString RefusalText(const design::CheckPlan& plan) {
    // The frequency is quoted as typed, from the request kept in the plan, so the message matches
    // that plan.
    return QString::fromStdString(design::DescribeCheckRefusal(
        plan.refusal, plan.check, plan.request.frequency_text, ShownLanguage()));
}

QString RunErrorText(const design::NecRunError& error) {
    return QString::fromStdString(design::DescribeRunError(error, ShownLanguage()));
}

}  // namespace vantor::design_ui
