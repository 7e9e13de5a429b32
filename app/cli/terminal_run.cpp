#include "terminal_run.h"

#ifdef _WIN32
#include <windows.h>

#include "console_output.h"
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include "cli_messages.h"

namespace vantor::cli {
namespace {

using design::CancelFlag;

// Progress shows only for runs that last longer than this.
constexpr std::chrono::seconds kQuietTime{1};

// Ctrl+C during a run sets this flag; the runner stops nec2c and removes its
// folders. Lock-free, so the handler may set it.
CancelFlag g_interrupted;

#ifdef _WIN32
// Windows calls this on a thread of its own for Ctrl+C and Ctrl+Break in the
// console. The helpers run without a console, so the run stops them itself.
BOOL WINAPI OnInterrupt(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    g_interrupted.Cancel();
    return TRUE;
}

// Catches Ctrl+C for the lifetime of the object, then lets it end the
// program again.
class InterruptCatcher {
  public:
    InterruptCatcher() {
        g_interrupted.Reset();
        SetConsoleCtrlHandler(OnInterrupt, TRUE);
    }
    ~InterruptCatcher() { SetConsoleCtrlHandler(OnInterrupt, FALSE); }
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;
};

bool ErrorsGoToATerminal() {
    return OutputWayOf(GetStdHandle(STD_ERROR_HANDLE)) == OutputWay::kConsoleUtf16;
}

// Wipes a progress line of `length` characters: a console takes no
// terminal's escape sequences unless asked to.
void WipeLine(std::size_t length) {
    std::cerr << '\r' << std::string(length, ' ') << '\r' << std::flush;
}
#else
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

bool ErrorsGoToATerminal() { return isatty(STDERR_FILENO) == 1; }

void WipeLine(std::size_t /*length*/) { std::cerr << "\r\x1b[K" << std::flush; }
#endif

// Progress on standard error, when that is a terminal (a console) and the
// run lasts longer than a second; the line is wiped at the end.
class ProgressLine {
  public:
    ProgressLine(std::ostream& err, design::Language language)
        : shown_(&err == &std::cerr && ErrorsGoToATerminal()),
          language_(language),
          start_(std::chrono::steady_clock::now()) {}
    ~ProgressLine() {
        if (length_ > 0) WipeLine(length_);
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Report(int done, int total) {
        if (!shown_ || std::chrono::steady_clock::now() - start_ < kQuietTime) return;
        static const Message kSolved{"nec2c: {1} of {2} frequencies solved",
                                     "nec2c : {1} sur {2} frequences calculees"};
        const std::string line =
            Say(kSolved, language_, {std::to_string(done), std::to_string(total)});
        std::cerr << '\r' << line << std::flush;
        length_ = std::max(length_, line.size());
    }

  private:
    bool shown_;
    design::Language language_;
    std::size_t length_ = 0;  // the longest line written; 0 before the first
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
