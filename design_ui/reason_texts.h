// The design library's reasons (design/reasons.h) in the language shown:
// a broken NEC-2 rule, a refused load and balun or number, a refused check,
// nec2c's failure. The words are design's; here they only become QStrings.
#pragma once

#include <QString>

#include "vantor/design/check_run.h"
#include "vantor/design/reasons.h"

namespace vantor::design_ui {

// "wire 1: segments of 0.002857 m are shorter than 8 wire radii (0.008 m)"
QString RuleBreachText(const design::NecRuleBreach& breach);

// "the load must be from 50 to 5000 ohms"
QString PairProblemText(const design::PairProblem& problem);

// "the transmitter's power must be a number of watts above zero"
QString NumberProblemText(const design::NumberProblem& problem);

// Why a check does not start, for a refused plan:
//   "'7,1' gives no frequency above zero"
QString RefusalText(const design::CheckPlan& plan);

// Why nec2c gave no result, with its own last words:
//   "nec2c failed (exit status 1): SEGMENT DATA ERROR"
QString RunErrorText(const design::NecRunError& error);

}  // namespace vantor::design_ui
