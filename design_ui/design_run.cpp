#include "design_run.h"

#include <exception>
#include <span>
#include <vector>

#include "reason_texts.h"
#include "vantor/design/design_check.h"

namespace vantor::design_ui {

DesignRun::DesignRun(design::TwoPortSolver solve, QObject* parent)
    : QObject(parent), solve_(std::move(solve)) {}

DesignRun::~DesignRun() { stop(); }

int DesignRun::start(const design::NecModel& model, int shown_region) {
    stop();
    const int run = ++run_;
    std::vector<int> regions = {shown_region};
    for (const int region : design::kRegions)
        if (region != shown_region) regions.push_back(region);
    const int total = int(design::StudyFrequencies(model, regions).size());
    cancel_ = std::make_shared<design::CancelFlag>();
    running_ = true;
    // The worker owns copies of what it reads; it reports through queued
    // calls, which are dropped once a newer run has started.
    worker_ = std::thread([this, run, model, regions, cancel = cancel_, solve = solve_] {
        design::SolverControl control;
        control.cancel = cancel.get();
        // The patterns give the power budget and each band's radiation.
        design::AskStudyPatterns(control, model, regions);
        control.progress = [this, run](int done, int all) {
            QMetaObject::invokeMethod(
                this,
                [this, run, done, all] {
                    if (run == run_) emit progressed(done, all);
                },
                Qt::QueuedConnection);
        };
        const auto deliver = [this, run](const design::PartialStudy& study) {
            QMetaObject::invokeMethod(
                this,
                [this, run, study] {
                    if (run == run_) emit this->partial(study);
                },
                Qt::QueuedConnection);
        };
        try {
            design::DesignStudy study =
                design::SolveDesignStudy(model, regions, control, solve, deliver);
            QMetaObject::invokeMethod(
                this,
                [this, run, study = std::move(study)] {
                    if (run != run_) return;
                    end();
                    emit finished(study);
                },
                Qt::QueuedConnection);
        } catch (const design::SolverCancelled&) {
            QMetaObject::invokeMethod(
                this,
                [this, run] {
                    if (run != run_) return;
                    end();
                    emit cancelled();
                },
                Qt::QueuedConnection);
        } catch (const std::exception& error) {
            const auto* run_error = dynamic_cast<const design::NecRunError*>(&error);
            const QString reason = run_error != nullptr ? RunErrorText(*run_error)
                                                        : QString::fromStdString(error.what());
            QMetaObject::invokeMethod(
                this,
                [this, run, reason] {
                    if (run != run_) return;
                    end();
                    emit failed(reason);
                },
                Qt::QueuedConnection);
        }
    });
    return total;
}

void DesignRun::cancel() {
    if (running_ && cancel_) cancel_->Cancel();
}

void DesignRun::stop() {
    if (cancel_) cancel_->Cancel();
    if (worker_.joinable()) worker_.join();
    running_ = false;
    ++run_;  // whatever the stopped run still posts is dropped
}

void DesignRun::end() {
    if (worker_.joinable()) worker_.join();
    running_ = false;
}

}  // namespace vantor::design_ui
