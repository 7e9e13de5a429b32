#include "terminal_run.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

#include "cli_messages.h"

namespace vantor::cli {
namespace {

using design::CancelFlag;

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

design::CheckResult RunOnTerminal(const design::CheckPlan& plan, std::ostream& err,
                                  design::Language language) {
    const InterruptCatcher catcher;
    ProgressLine progress(err, language);
    design::CheckObserver observer;
    observer.progressed = [&progress](int done, int total) { progress.Report(done, total); };
    return design::RunCheck(plan, observer, &g_interrupted);
}

}  // namespace vantor::cli
