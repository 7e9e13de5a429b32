// The design check's solver run from a terminal: progress on standard error
// and Ctrl+C as the cancel flag.
#pragma once

#include <ostream>

#include "vantor/design/check_run.h"
#include "vantor/design/figures.h"

namespace vantor::cli {

// design::RunCheck with its progress on standard error when `err` is
// std::cerr on a terminal (on Windows a console) and the run lasts more than
// a second (the line is wiped at the end), and Ctrl+C caught for the run's
// length (SIGINT; on Windows the console's control handler): it stops
// nec2c, removes its folders and throws design::SolverCancelled.
design::CheckResult RunOnTerminal(const design::CheckPlan& plan, std::ostream& err,
                                  design::Language language = design::Language::kEnglish);

}  // namespace vantor::cli
