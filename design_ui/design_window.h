// The design check's window: the VSWR and the resistor's share over F to 5F
// for a chosen load and balun, per-band figures, exports, and the sheet.
#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "design_dialogs.h"
#include "sheet/sheet_content.h"
#include "vantor/design/best_load.h"
#include "vantor/design/check_run.h"
#include "vantor/design/design_check.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vantor::ui {
class KeyHookLineEdit;
}

namespace vantor::design_ui {

class BandRadiationView;
class DesignRun;
class SwrChart;

// What the window needs from outside, so that tests can stand in for it.
struct DesignWindowServices {
    // Whether the solver can run at all (nec2c found in PATH).
    std::function<bool()> solver_available;
    // Solves the two-port at the frequencies; runs on a worker thread and
    // reports and stops through the control, as design::SolveTwoPort does.
    // Not set: nec2c, through the user's cache with `use_cache`.
    design::TwoPortSolver solve;
    // The date the sheet carries.
    std::function<QDate()> today;
    // Where to write an export or the sheet; empty: the user cancelled.
    std::function<QString(QWidget* parent, SavedFile what)> ask_save_path;
    bool use_cache = true;
};

// What the window starts with.
struct DesignWindowStart {
    std::string frequency;  // as typed; empty: the field's default, and no check yet
    Units units = Units::kMetric;
};

// nec2c from PATH, the check's own solver (through the user's cache of
// solved points, with `use_cache`), today's date, the file dialog.
DesignWindowServices RealDesignWindowServices(bool use_cache);

class DesignWindow : public QWidget {
    Q_OBJECT

  public:
    enum class State {
        kIdle,           // nothing run yet
        kRunning,        // the solver runs in the background
        kDone,           // figures shown
        kCancelled,      // the user stopped the run
        kSolverMissing,  // nec2c is not installed
        kFailed,         // the solver failed, or the frequency gives nothing
    };

    // Starts the check at once when the request names a frequency.
    DesignWindow(const DesignWindowStart& start, DesignWindowServices services,
                 QWidget* parent = nullptr);
    // Stops a running check and waits for its worker.
    ~DesignWindow() override;

    State state() const { return state_; }

    // Reads the field as the calculator does and runs the check; a check
    // still running is stopped first and its figures never shown.
    void startCheck();
    void cancelCheck();

    // The exports of the shown curve; false with `error` set on failure.
    bool exportCsv(const QString& path, QString& error) const;
    bool exportTouchstone(const QString& path, QString& error) const;
    // The export and sheet buttons: ask a place, write, and say in the
    // status where the file went or why it did not. The sheet is written
    // once its place is chosen, of the figures shown then; chosen while a
    // check runs, it waits for the check and carries its figures (a check
    // that fails or is cancelled writes none, and says so).
    void exportWithDialog(bool touchstone);
    void saveSheetWithDialog();
    // Prints the sheet of the figures shown once the printer is chosen; a
    // printer cannot wait, so printed while a check still runs, the sheet
    // is the drawing's and the status says so.
    void printSheetWithDialog();
    // The NEC-2 deck of the model checked, with the shown pair's load and a
    // pattern request, for another NEC-2 program; empty with none shown.
    std::string necDeck() const;
    void saveNecDeckWithDialog();
    // The sheet of the figures shown, with the check's load and balun; with
    // none shown, the drawing's sheet for the field's frequency. Nothing
    // when that gives no frequency.
    std::optional<SheetContent> sheetContent() const;

  signals:
    void stateChanged(vantor::design_ui::DesignWindow::State state);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    // A new ground or tilt: the check runs again, once one has been asked for.
    void rerunCheck();
    void setState(State state, const QString& message);
    // The check the fields ask for.
    design::CheckRequest requestFromFields() const;
    void finishRun(const design::CheckResult& result);
    void failRun(State state, const QString& message);
    // No figures shown, and `why` where they were.
    void clearFigures(const QString& why);
    // The load and balun fields: the chosen pair, greyed, or open to typing.
    void showPairFields();
    bool exportCurve(bool touchstone, const QString& path, QString& error) const;
    // The shown curve's CSV or Touchstone file.
    std::string curveFileText(bool touchstone) const;
    // The lowest frequency of the check shown or running.
    double checkedMhz() const { return plan_->check.dimensions.F; }
    void showFigures();
    void showFigureLines(const QString& text);
    // The patterns of the band table's row, or why there are none.
    void showBandRadiation(int row);
    // sheetContent(), telling the user in the status when there is none.
    std::optional<SheetContent> sheetContentOrWarn();
    // Writes sheetContent() to `path` and says so in the status.
    void writeSheet(const QString& path);
    // What writing or printing gave, in the status; nothing for a cancel.
    void showOutcome(const QString& outcome);

    DesignWindowServices services_;
    State state_ = State::kIdle;
    DesignRun* run_;
    // The check shown or running: the field's text, the ground, the tilt and
    // the model; and what its run gave.
    std::optional<design::CheckPlan> plan_;
    std::optional<design::CheckResult> result_;
    std::optional<design::PairFigures> best_;
    std::optional<design::StudyFigures> view_;
    double shown_watts_ = design::kDefaultTransmitterWatts;  // the power of view_'s figures
    // Where the sheet asked for during a run goes once the run ends.
    std::optional<QString> pending_sheet_;

    vantor::ui::KeyHookLineEdit* frequency_field_;
    QPushButton* check_button_;
    QPushButton* cancel_button_;
    QProgressBar* progress_;
    QLabel* status_;
    QTabWidget* views_;
    SwrChart* chart_;
    BandRadiationView* radiation_view_;
    QComboBox* pair_choice_;
    vantor::ui::KeyHookLineEdit* load_field_;
    vantor::ui::KeyHookLineEdit* balun_field_;
    vantor::ui::KeyHookLineEdit* power_field_;
    QLabel* figures_;
    QComboBox* region_choice_;
    QComboBox* ground_choice_;
    QComboBox* tilt_choice_;
    QTableWidget* band_table_;
    QComboBox* units_choice_;
    QPushButton* csv_button_;
    QPushButton* touchstone_button_;
    QPushButton* nec_button_;
    QPushButton* sheet_button_;
    QPushButton* print_button_;
};

}  // namespace vantor::design_ui
