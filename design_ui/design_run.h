// One run of the design check (design::RunCheck) on a worker thread. The
// window only listens: progress, the study so far, finished, cancelled and
// failed arrive as signals on the thread that owns the run.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <thread>

#include "vantor/design/check_run.h"
#include "vantor/design/partial_study.h"
#include "vantor/design/solver.h"

namespace vantor::design_ui {

class DesignRun : public QObject {
    Q_OBJECT

  public:
    explicit DesignRun(QObject* parent = nullptr);
    // Stops a running check and waits for its worker.
    ~DesignRun() override;

    // Runs the ready plan; a run still going is stopped first. Returns the
    // count of frequencies.
    int start(const design::CheckPlan& plan);
    // Asks the running check to stop; cancelled() follows.
    void cancel();
    // Cancels and waits for the worker; no signal follows.
    void stop();
    bool running() const { return running_; }

  signals:
    void progressed(int done, int total);
    // The study so far: a whole curve once the sweep's first pass is in,
    // then after each part; the last one is complete, just before finished.
    void partial(const vantor::design::PartialStudy& study);
    void finished(const vantor::design::CheckResult& result);
    void cancelled();
    // nec2c failed or is missing; `reason` in the language shown.
    void failed(const QString& reason);

  private:
    // The worker has ended: joins it.
    void end();
    // Calls `emit_signal` on this object's thread unless a newer run has
    // started, ending the run first when `last`.
    template <typename Emit>
    void post(int run, bool last, Emit emit_signal);

    std::thread worker_;
    std::shared_ptr<design::CancelFlag> cancel_;
    int run_ = 0;
    bool running_ = false;
};

}  // namespace vantor::design_ui
