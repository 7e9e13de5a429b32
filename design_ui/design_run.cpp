/*
 * Runs one design check at a time on a worker thread and passes its reports to the owner's thread
 * as signals. The worker never emits directly: post() queues each report, and the run number it
 * carries decides on arrival whether it still counts. `run_` and `running_` are touched only on
 * the owner's thread, so they need no lock; the cancel flag is what both threads share.
 */
#include "design_run.h"

#include <exception>

#include "design_language.h"
#include "vantor/design/reasons.h"

namespace vantor::design_ui {

DesignRun::DesignRun(QObject* parent) : QObject(parent) {}

DesignRun::~DesignRun() { stop(); }

template <typename Emit>
void DesignRun::post(int run, bool last, Emit emit_signal) {
    QMetaObject::invokeMethod(
        this,
        [this, run, last, emit_signal = std::move(emit_signal)] {
            if (run != run_) return;
            // The run is ended before its last signal, so a slot sees running() as false and may
            // start the next check at once.
            if (last) end();
            emit_signal();
        },
        Qt::QueuedConnection);
}

int DesignRun::start(const design::CheckPlan& plan) {
    stop();
    // stop() has already raised the number once: from 0 it goes to 1 there and to 2 here, so
    // reports of the earlier run match neither.
    const int run = ++run_;
    cancel_ = std::make_shared<design::CancelFlag>();
    running_ = true;
    // The worker owns copies of what it reads; it reports through queued
    // calls, which are dropped once a newer run has started.
    const design::Language language = ShownLanguage();
    // The worker holds its own share of the flag, which therefore outlives a replaced `cancel_`.
    worker_ = std::thread([this, run, plan, language, cancel = cancel_] {
        design::CheckObserver observer;
        observer.progressed = [this, run](int done, int all) {
            post(run, false, [this, done, all] { emit progressed(done, all); });
        };
        observer.study_so_far = [this, run](const design::PartialStudy& study) {
            post(run, false, [this, study] { emit partial(study); });
        };
        try {
            design::CheckResult result = design::RunCheck(plan, observer, cancel.get());
            post(run, true, [this, result = std::move(result)] { emit finished(result); });
        } catch (const design::SolverCancelled&) {
            post(run, true, [this] { emit cancelled(); });
        } catch (const std::exception& error) {
            // Solver errors are worded in the language read before the thread began; other
            // exceptions show their own text.
            const auto* run_error = dynamic_cast<const design::NecRunError*>(&error);
            const QString reason = QString::fromStdString(
                run_error != nullptr ? design::DescribeRunError(*run_error, language)
                                     : std::string(error.what()));
            post(run, true, [this, reason] { emit failed(reason); });
        }
    });
    return plan.FrequencyCount();
}

void DesignRun::cancel() {
    if (running_ && cancel_) cancel_->Cancel();
}

void DesignRun::stop() {
    if (cancel_) cancel_->Cancel();
    // Blocks until the worker returns. Its queued posts do not wait for this thread, so they
    // cannot hold up the join.
    if (worker_.joinable()) worker_.join();
    running_ = false;
    ++run_;  // whatever the stopped run still posts is dropped
}

void DesignRun::end() {
    if (worker_.joinable()) worker_.join();
    running_ = false;
}

}  // namespace vantor::design_ui
