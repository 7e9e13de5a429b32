// The design check's solver run from a terminal: progress on standard error
// and Ctrl+C as the cancel flag.
#pragma once

#include <ostream>
#include <span>

#include "vantor/design/figures.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/study.h"

namespace vantor::cli {

// design::SolveDesignStudy with its progress on standard error when `err`
// is std::cerr on a terminal and the run lasts more than a second (the line
// is wiped at the end), and SIGINT caught for the run's length: Ctrl+C stops
// nec2c, removes its folders and throws design::SolverCancelled. With
// `use_cache`, through the user's cache of solved points; with
// `with_patterns`, the study's patterns too (design::AskStudyPatterns).
design::DesignStudy SolveOnTerminal(const design::NecModel& model, std::span<const int> regions,
                                    bool use_cache, std::ostream& err,
                                    design::Language language = design::Language::kEnglish,
                                    bool with_patterns = false);

}  // namespace vantor::cli
