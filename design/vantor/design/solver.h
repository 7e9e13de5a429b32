// The one runner of the NEC-2 solver (nec2c) that every front end uses.
//
// How to use it from a window: build the model (BuildAntennaModel), check it
// (CheckNecModel), then call SolveTwoPort on a worker
// thread with a SolverControl. The runner calls `progress` on that worker
// thread after each finished part (post it to the GUI thread yourself), and
// `solved` with each of the part's points before that; it wakes as soon as
// a part ends, to start the next, and reads `cancel` at least every 20 ms; CancelFlag::Cancel() may
// be called from any thread (or a signal handler). A cancelled run stops its nec2c processes,
// removes its temporary folders and throws SolverCancelled.
//
// The work is cut into parts of a few frequencies, each solved by one nec2c
// process in a temporary folder of its own (TempDirectory, process.h);
// `workers` processes run at once, so two use both cores of a two-core
// machine. Each frequency is solved on its own: in free space the results
// do not depend on the cutting; over ground, nec2c's fifth digit may.
#pragma once

#include <atomic>
#include <complex>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vantor/design/nec_model.h"
#include "vantor/design/nec_output.h"
#include "vantor/design/power_budget.h"
#include "vantor/design/two_port.h"
#include "vantor/design/wording.h"

namespace vantor::design {

// The solver's program, looked for with FindHelper (process.h).
inline constexpr const char* kSolverProgram = "nec2c";

// What to say when nec2c is nowhere to be found (NecRunError::Kind::kNotFound),
// in English and in French: where it was looked for (FindHelper, process.h)
// and, on Linux, the Debian package that holds it.
#ifdef _WIN32
inline constexpr Message kSolverMissing{
    "nec2c.exe was found neither beside this program nor in PATH",
    "nec2c.exe est introuvable, ni a cote du programme ni dans PATH"};
#else
inline constexpr Message kSolverMissing{"nec2c was not found in PATH (Debian package nec2c)",
                                        "nec2c est introuvable dans PATH (paquet Debian nec2c)"};
#endif

// nec2c is missing, failed, or its listing does not match what was asked.
// what() says it in English; a front end words it from kind(), status() and
// detail() in its user's language.
class NecRunError : public std::runtime_error {
  public:
    enum class Kind {
        kNotFound,    // not found (kSolverMissing)
        kFailed,      // it ended with status() != 0; detail(): its last words
        kUnreadable,  // its listing is not what was asked; detail(): how (English)
    };

    // A listing that does not read as asked.
    explicit NecRunError(const std::string& what) : NecRunError(Kind::kUnreadable, what, 0, what) {}
    NecRunError(Kind kind, const std::string& what, int status, std::string detail)
        : std::runtime_error(what), kind_(kind), status_(status), detail_(std::move(detail)) {}

    Kind kind() const { return kind_; }
    int status() const { return status_; }
    const std::string& detail() const { return detail_; }

  private:
    Kind kind_;
    int status_;
    std::string detail_;
};

// The run was cancelled through its CancelFlag.
class SolverCancelled : public NecRunError {
  public:
    SolverCancelled() : NecRunError("the NEC-2 run was cancelled") {}
};

// A flag that any thread, or a signal handler, sets to stop a run. Lock-free.
class CancelFlag {
  public:
    void Cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    void Reset() noexcept { cancelled_.store(false, std::memory_order_relaxed); }
    bool IsCancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

  private:
    std::atomic<bool> cancelled_{false};
    static_assert(std::atomic<bool>::is_always_lock_free);
};

// What a frequency radiates for 1 V on each port, the other port shorted:
// the form of its two patterns always, and the patterns themselves
// (TwoPortPatterns, phi over the whole turn) only where
// SolverControl::whole_patterns keeps them (else both empty).
struct SolvedRadiation {
    RadiatedPowerForm power;
    TwoPortPatterns patterns;
};

// How a run reports and stops. Every member may be left out.
struct SolverControl {
    // nec2c processes at a time (1 or more).
    int workers = 2;
    // Frequencies per process; smaller parts give finer progress. Over
    // ground, nec2c carries a little from one frequency to the next inside
    // one process, so the cutting can move a point's fifth digit.
    int frequencies_per_part = 4;
    // When not empty: the size of each part in turn, which must add up to
    // the count of frequencies; frequencies_per_part is then unused. Lets a
    // caller keep each frequency in the same company whatever the order.
    std::vector<std::size_t> part_sizes;
    // Called on the calling thread after each finished part with the count
    // of frequencies solved so far and the count of all of them.
    std::function<void(int done, int total)> progress;
    // Called on the calling thread with each point as soon as its part is
    // solved, before `progress`: its index in the frequencies asked.
    std::function<void(std::size_t index, const TwoPortPoint& point)> solved;
    // Polled while nec2c runs; when set, the run stops.
    const CancelFlag* cancel = nullptr;
    // When set: the grid of the pattern solved with each excitation at a
    // frequency (PatternGridFor), its step in degrees (a divisor of 90), or
    // 0 for none. A mirror-symmetric model is solved over half a turn of
    // phi and handed out over the whole turn, mirrored (MirrorToWholeTurn).
    // Over half a turn, a 10 degree grid adds about an eighth to nec2c's
    // time, a 5 degree one four times as much. The impedances do not change.
    std::function<int(double mhz)> pattern_step;
    // Which frequencies with a step hand over their whole patterns; the
    // others hand over only their form. When not set: all of them.
    std::function<bool(double mhz)> whole_patterns;
    // Called with what each frequency radiates (when its step is not 0),
    // just before `solved` with its point.
    std::function<void(std::size_t index, const SolvedRadiation& radiation)> solved_radiation;
};

// Each frequency's pattern step as `control` asks it (0: none, and all 0
// without pattern_step), checked: what the runner solves. Throws
// std::invalid_argument when a step is not 0 or a divisor of 90.
std::vector<int> PatternSteps(const std::vector<double>& frequencies, const SolverControl& control);

// Whether `control` asks for the whole patterns of a frequency solved with
// a pattern (SolverControl::whole_patterns, or all when it is not set).
bool KeepsWholePatterns(const SolverControl& control, double mhz);

// The two-port view between the feed (port 1) and the load point (port 2) at
// each frequency: the load is taken out of the deck, and two solutions per
// frequency (the 1 V source on the feed, then on the load point, the matrix
// being solved once) give the admittance matrix and from it the impedance
// matrix (see two_port.h). The model must have a load (its place is port 2).
// Frequencies in MHz, above zero, any order; the points come back in the
// same order, with the exact frequencies asked (nec2c prints only 5 digits).
// Throws NecRunError when nec2c is not in PATH, fails (its last words are
// in the message) or lists other frequencies; SolverCancelled when
// cancelled; std::invalid_argument without a load.
std::vector<TwoPortPoint> SolveTwoPort(const NecModel& model,
                                       const std::vector<double>& frequencies,
                                       const SolverControl& control = {});

}  // namespace vantor::design
