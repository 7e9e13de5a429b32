// One run of the design check's solver (design::SolveDesignStudy) on a worker
// thread. The window only listens: progress, finished, cancelled and failed
// arrive as signals on the thread that owns the run.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <thread>

#include "vantor/design/partial_study.h"
#include "vantor/design/solver.h"
#include "vantor/design/study.h"

namespace vantor::design_ui {

class DesignRun : public QObject {
    Q_OBJECT

  public:
    explicit DesignRun(design::TwoPortSolver solve, QObject* parent = nullptr);
    // Stops a running solve and waits for its worker.
    ~DesignRun() override;

    // Solves the model over its sweep and the bands of every ITU region,
    // those of `shown_region` first (design::StudySolveOrder); a run still
    // going is stopped first. Returns the count of frequencies.
    int start(const design::NecModel& model, int shown_region);
    // Asks the running solve to stop; cancelled() follows.
    void cancel();
    // Cancels and waits for the worker; no signal follows.
    void stop();
    bool running() const { return running_; }

  signals:
    void progressed(int done, int total);
    // The study so far: a whole curve once the sweep's first pass is in,
    // then after each part; the last one is complete, just before finished.
    void partial(const vantor::design::PartialStudy& study);
    void finished(const vantor::design::DesignStudy& study);
    void cancelled();
    // nec2c failed or is missing; `reason` in the solver's words.
    void failed(const QString& reason);

  private:
    // The worker has ended: joins it.
    void end();

    design::TwoPortSolver solve_;
    std::thread worker_;
    std::shared_ptr<design::CancelFlag> cancel_;
    int run_ = 0;
    bool running_ = false;
};

}  // namespace vantor::design_ui
