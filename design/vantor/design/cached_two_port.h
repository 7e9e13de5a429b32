// The two-port solve through the cache of earlier solutions: what was
// solved before, with the same solver and the same deck, is read back;
// only the rest goes to the solver.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vantor/design/nec_model.h"
#include "vantor/design/solver.h"
#include "vantor/design/study.h"
#include "vantor/design/two_port.h"
#include "vantor/design/two_port_cache.h"

namespace vantor::design {

// Which nec2c would run: its version line ("nec2c 1.3") and the size and
// modification time of its file, so that another build of the same version
// counts as another solver. Nothing when nec2c is not in PATH or does not
// answer.
std::optional<std::string> SolverIdentity();

// What determines a model's two-port solutions besides the frequency: the
// solver's identity, the deck's structure without the load, the two
// excitations the runner adds, and the pattern's grid (a step in degrees,
// 0 for none: SolverControl::pattern_step).
std::string TwoPortKey(const std::string& solver_identity, const NecModel& model,
                       int pattern_step = 0);

// SolveTwoPort, taking from `cache` (when not null) every frequency it holds
// for this solver and model (with the patterns asked, when asked), and
// storing what it solves. An entry that kept only the form answers a
// frequency whose whole patterns are not asked (SolverControl::whole_patterns);
// else the patterns are solved again. Progress counts the frequencies read
// back as done at once, and `solved_radiation` and `solved` hand each of
// them over before that. Throws as SolveTwoPort.
std::vector<TwoPortPoint> SolveTwoPortCached(const NecModel& model,
                                             const std::vector<double>& frequencies,
                                             const SolverControl& control, TwoPortCache* cache);

// A solver for SolveDesignStudy that goes through the user's cache
// (TwoPortCache::DefaultFolder), or straight to SolveTwoPort when the user
// has no cache folder.
TwoPortSolver SolverWithUserCache();

}  // namespace vantor::design
