#include "terminal_run.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

#include "cli_messages.h"
#include "vantor/design/cached_two_port.h"

namespace vantor::cli {
namespace {

using design::CancelFlag;
using design::SolverControl;

// Progress shows only for runs that last longer than this.
constexpr std::chrono::seconds kQuietTime{1};

// Ctrl+C during a run sets this flag; the runner stops nec2c and removes its
// folders. Lock-free, so the handler may set it.
CancelFlag g_interrupted;

extern "C" void OnInterrupt(int /*signal*/) { g_interrupted.Cancel(); }

// Catches SIGINT for the lifetime of the object, then puts back the old
// handling.
class InterruptCatcher {
  public:
    InterruptCatcher() {
        g_interrupted.Reset();
        struct sigaction action = {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &old_);
    }
    ~InterruptCatcher() { sigaction(SIGINT, &old_, nullptr); }
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

  private:
    struct sigaction old_ = {};
};

// Progress on standard error, when that is a terminal and the run lasts
// longer than a second; the line is wiped at the end.
class ProgressLine {
  public:
    ProgressLine(std::ostream& err, design::Language language)
        : shown_(&err == &std::cerr && isatty(STDERR_FILENO) == 1),
          language_(language),
          start_(std::chrono::steady_clock::now()) {}
    ~ProgressLine() {
        if (written_) std::cerr << "\r\x1b[K" << std::flush;
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Report(int done, int total) {
        if (!shown_ || std::chrono::steady_clock::now() - start_ < kQuietTime) return;
        static const Message kSolved{"nec2c: {1} of {2} frequencies solved",
                                     "nec2c : {1} sur {2} frequences calculees"};
        std::cerr << '\r' << Say(kSolved, language_, {std::to_string(done), std::to_string(total)})
                  << std::flush;
        written_ = true;
    }

  private:
    bool shown_;
    design::Language language_;
    bool written_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

design::DesignStudy SolveOnTerminal(const design::NecModel& model, std::span<const int> regions,
                                    bool use_cache, std::ostream& err, design::Language language,
                                    bool with_patterns) {
    const InterruptCatcher catcher;
    ProgressLine progress(err, language);
    SolverControl control;
    control.cancel = &g_interrupted;
    control.progress = [&progress](int done, int total) { progress.Report(done, total); };
    if (with_patterns) design::AskStudyPatterns(control, model, regions);
    return design::SolveDesignStudy(
        model, regions, control, use_cache ? design::SolverWithUserCache() : design::SolveTwoPort);
}

}  // namespace vantor::cli
