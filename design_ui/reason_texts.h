// The design library's reasons, worded in the language installed: a broken
// NEC-2 rule, a refused load and balun, a frequency outside the range the
// check models. The library gives each as a code with its figures.
#pragma once

#include <QString>

#include "vantor/design/load_choices.h"
#include "vantor/design/nec_checks.h"
#include "vantor/design/solver.h"

namespace vantor::design_ui {

// "wire 1: segments of 0.002857 m are shorter than 8 wire radii (0.008 m)"
QString RuleBreachText(const design::NecRuleBreach& breach);

// "the load must be from 50 to 5000 ohms"
QString PairProblemText(const design::PairProblem& problem);

// Why a lowest frequency is not checked (design::PreparedCheck::kOutOfRange):
//   0.001 -> "0.001 MHz is outside the lowest frequencies the check models,
//             0.400 MHz to 144.000 MHz."
QString OutOfRangeText(double lowest_mhz);

// Why nec2c gave no result: missing, failed (with its own last words), or a
// listing that does not read as asked.
//   kFailed, 1, "SEGMENT DATA ERROR" ->
//   "nec2c failed (exit status 1): SEGMENT DATA ERROR"
QString RunErrorText(const design::NecRunError& error);

}  // namespace vantor::design_ui
