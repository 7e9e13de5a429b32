/*
 * Runs the antenna check in the background and turns its result into the chart, figures, band
 * table, exports and sheet. startCheck() reads the fields into plan_ and hands it to run_, whose
 * signals come back to finishRun() or failRun(). finishRun() keeps the solved result_ and best_,
 * and showFigures() derives view_ from them for the chosen pair, power and region, so changing
 * those needs no new solving. The exports and the sheet read view_ together with plan_, not the
 * ground, tilt or frequency controls, which may have changed since. An empty view_ means that no
 * figures are shown.
 */
#include "design_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <utility>

#include "band_radiation_view.h"
#include "check_texts.h"
#include "design_controls.h"
#include "design_dialogs.h"
#include "design_language.h"
#include "design_run.h"
#include "key_hook_line_edit.h"
#include "pair_choice.h"
#include "reason_texts.h"
#include "sheet/sheet_bands.h"
#include "swr_chart.h"

namespace vantor::design_ui {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The chart's points: the VSWR and the resistor's share, with the power
// budget's shares where the check gave them.
std::vector<ChartPoint> ChartPoints(const design::StudyFigures& figures) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < figures.curve.points.size(); ++i) {
        const design::SwrPoint& point = figures.curve.points[i];
        ChartPoint shown{point.frequency_mhz, point.vswr, point.resistor_share};
        // The budget is matched to the curve by index; where it is shorter or empty, the remaining
        // points keep ChartPoint's own defaults for these two shares.
        if (i < figures.budget.size()) {
            shown.radiated_share = figures.budget[i].radiated;
            shown.ground_share = figures.budget[i].ground_and_wire;
        }
        points.push_back(shown);
    }
    return points;
}

// The band table's rows, each with its radiation where the check gave it.
std::vector<QStringList> BandRows(const design::StudyFigures& figures) {
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < figures.bands.size(); ++i) {
        QStringList row = BandRow(figures.bands[i]);
        // A band without radiation gives a shorter row, so the row's length tells whether patterns
        // were computed.
        if (i < figures.radiation.size()) row << RadiationCells(figures.radiation[i]);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// The values are positional and must follow the order of the fields in DesignWindowServices.
DesignWindowServices RealDesignWindowServices(bool use_cache) {
    return {
        [] { return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty(); },
        {},  // the check's own solver: nec2c, through the cache unless told
        [] { return QDate::currentDate(); },
        AskSavePath,
        use_cache,
    };
}

DesignWindow::DesignWindow(const DesignWindowStart& start, DesignWindowServices services,
                           QWidget* parent)
    : QWidget(parent), services_(std::move(services)), run_(new DesignRun(this)) {
    setObjectName(QStringLiteral("DesignWindow"));
    setWindowTitle(tr("Vantor design check"));
    setWindowIcon(DesignIcon());
    buildControls();
    units_choice_->setCurrentIndex(start.units == Units::kImperial ? 1 : 0);
    // Both branches end in setState(), which gives the export and cancel buttons and the progress
    // bar their first state.
    if (!start.frequency.empty()) {
        frequency_field_->setText(QString::fromLocal8Bit(start.frequency));
        startCheck();
    } else {
        setState(State::kIdle, tr("Type the lowest frequency, then Enter."));
    }
    frequency_field_->setFocus(Qt::OtherFocusReason);
    frequency_field_->selectAll();
}

DesignWindow::~DesignWindow() {
    run_->stop();
    // The base class hides the window while it is destroyed, which takes the
    // focus from a field whose editingFinished would then call into this
    // half-destroyed object: cut every connection to it first.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    run_->stop();
    QWidget::closeEvent(event);
}

void DesignWindow::showFigureLines(const QString& text) {
    figures_->setText(text);
    // A wrapped label's height is not in its layout's minimum: keep what
    // the text takes at the narrowest the label gets.
    figures_->setMinimumHeight(text.isEmpty() ? 0
                                              : figures_->heightForWidth(figures_->minimumWidth()));
}

// Update view_ before calling this: the export buttons are enabled from it. The sheet and print
// buttons are left alone, since a sheet can be made with no figures shown.
void DesignWindow::setState(State state, const QString& message) {
    state_ = state;
    const bool running = state == State::kRunning;
    cancel_button_->setEnabled(running);
    progress_->setVisible(running);
    status_->setText(message);
    const bool shown = view_.has_value();
    csv_button_->setEnabled(shown && !running);
    touchstone_button_->setEnabled(shown && !running);
    nec_button_->setEnabled(shown && !running);
    emit stateChanged(state);
}

// The pair, the power and the units are not part of the request: they are read from their controls
// when figures or a sheet are made, so changing them does not restart the solver.
design::CheckRequest DesignWindow::requestFromFields() const {
    design::CheckRequest request;
    request.frequency_text = frequency_field_->text().toStdString();
    request.ground_key = ChosenGroundKey(ground_choice_);
    request.tilt_degrees = ChosenTilt(tilt_choice_);
    // Every region, the one shown first: changing it needs no new run.
    request.regions = design::RegionsShownFirst(region_choice_->currentData().toInt());
    request.use_cache = services_.use_cache;
    request.solver = services_.solve;
    return request;
}

// result_ and plan_ are kept, so that after a refused pair or power showFigures() can build the
// view again without a new run.
void DesignWindow::clearFigures(const QString& why) {
    // Emptied before the table: removing its rows can change the current cell, which calls
    // showBandRadiation(), and that returns at once when there is no view.
    view_.reset();
    chart_->clear(why);
    band_table_->setRowCount(0);
    showFigureLines(why);
    radiation_view_->clear(why);
}

void DesignWindow::startCheck() {
    // A check asked for while one runs replaces it: what the old run still
    // posts is dropped, so the figures shown are always the field's last.
    run_->stop();
    // With no result_, showFigures() returns early, so editing the pair or the region during the
    // run cannot bring back the old figures.
    result_.reset();
    best_.reset();
    pair_choice_->setItemText(kBestPairEntry, BestPairEntryText(best_));
    // best_ was just emptied, so with the best pair chosen this blanks the load and balun fields
    // until the run ends.
    showPairFields();
    clearFigures(QString());

    // The load's place is the second port, whatever its value: the pair is
    // chosen once the study is in.
    design::CheckPlan plan = design::PlanCheck(requestFromFields());
    // The fields are judged before the solver is looked for, so a mistyped frequency is reported
    // even where nec2c is missing. plan_ is not replaced by a refused plan.
    if (!plan.Ready()) return setState(State::kFailed, RefusalText(plan));
    if (!services_.solver_available()) {
        chart_->clear(SolverMissingText());
        return setState(State::kSolverMissing, SolverMissingText());
    }
    // Stored before the run starts: the run is given *plan_, and checkedMhz() in the running text
    // below reads it too.
    plan_ = std::move(plan);
    const int total = run_->start(*plan_);
    progress_->setRange(0, total);
    progress_->setValue(0);
    chart_->clear(tr("NEC-2 solving..."));
    setState(State::kRunning, RunningText(total, checkedMhz()));
}

void DesignWindow::rerunCheck() {
    // Any state but idle counts as asked for, including failed and cancelled; a check still
    // running is replaced by startCheck().
    if (state_ != State::kIdle) startCheck();
}

void DesignWindow::cancelCheck() {
    if (state_ != State::kRunning) return;
    // The state stays kRunning until run_ reports the cancellation, which arrives in failRun()
    // with kCancelled.
    run_->cancel();
    status_->setText(tr("Stopping the solver..."));
}

// Ends a run that gave no figures, whether it failed or was cancelled.
void DesignWindow::failRun(State state, const QString& message) {
    chart_->clear(message);
    setState(state, message);
    // Taking the path out of pending_sheet_ keeps a later run from writing to it. This comes after
    // setState() because showOutcome() replaces the status text, and the longer message repeats
    // the reason.
    if (const std::optional<QString> path = std::exchange(pending_sheet_, std::nullopt))
        showOutcome(
            tr("%1 The sheet was not written to %2: the check did not end.").arg(message, *path));
}

void DesignWindow::finishRun(const design::CheckResult& result) {
    try {
        // Best() may throw. It is called before result_ is stored, so a failure here leaves no
        // result for showFigures() to work from.
        best_ = result.Best();
    } catch (const std::exception& error) {
        return failRun(State::kFailed, tr("The NEC-2 solving failed: %1").arg(Text(error.what())));
    }
    result_ = result;
    pair_choice_->setItemText(kBestPairEntry, BestPairEntryText(best_));
    showPairFields();
    // Set directly, as showFigures() does nothing while the state is kRunning; its own setState()
    // call then updates the buttons and the status.
    state_ = State::kDone;
    showFigures();
    // Written after showFigures(), so the sheet carries the new view_. If the typed pair or power
    // was refused, view_ is empty and the sheet is the one without a check.
    if (const std::optional<QString> path = std::exchange(pending_sheet_, std::nullopt))
        writeSheet(*path);
}

void DesignWindow::showPairFields() {
    const int entry = pair_choice_->currentIndex();
    const bool typed = entry == kTypedPairEntry;
    load_field_->setEnabled(typed);
    balun_field_->setEnabled(typed);
    // Typing starts from the pair shown before.
    if (typed) return;
    const std::optional<design::LoadAndBalun> pair = NamedPair(entry, best_);
    // setText() does not emit editingFinished, so filling the fields does not call showFigures()
    // through that signal.
    load_field_->setText(pair ? QString::number(pair->load_ohms) : QString());
    balun_field_->setText(pair ? QString::number(pair->balun_ratio) : QString());
}

// Called when a run ends and whenever the pair, the power or the region changes; it reworks the
// stored result_ without solving again.
void DesignWindow::showFigures() {
    if (!result_ || state_ == State::kRunning) return;

    QString why;
    const std::optional<design::LoadAndBalun> pair = ChosenPair(
        pair_choice_->currentIndex(), best_, load_field_->text(), balun_field_->text(), why);
    double watts = 0;
    const design::CheckRefusal power = design::ReadPower(power_field_->text().toStdString(), watts);
    // The power's problem is reported only when the pair is good, so it never overwrites the
    // pair's own reason in why.
    if (pair && power.kind != design::CheckRefusal::Kind::kNone)
        why = NumberProblemText(power.number);
    // ChosenPair() sets why whenever it returns no pair, which is what allows *pair to be read
    // below.
    if (!why.isEmpty()) {
        clearFigures(why);
        // Still kDone: the check itself stands, and a corrected pair or power brings its figures
        // back.
        return setState(State::kDone, why);
    }
    view_ = result_->FiguresFor(*pair, region_choice_->currentData().toInt());
    // Kept with view_ so that the sheet states the power of the figures shown, even if the field
    // is being edited.
    shown_watts_ = watts;

    std::vector<design::AmateurBand> band_parts;
    for (const design::BandFigures& band : view_->bands) band_parts.push_back(band.band);
    chart_->setPoints(ChartPoints(*view_),
                      Text(design::CurveTitle(checkedMhz(), *pair, ShownLanguage())),
                      std::move(band_parts));
    showFigureLines(FigureLines(*view_, shown_watts_, best_).join(QStringLiteral("<br>")));
    const std::vector<QStringList> rows = BandRows(*view_);
    ShowBandRows(band_table_, rows);
    // The band chosen stays chosen when the pair changes; the first at the start.
    const int row = band_table_->currentRow();
    // With six rows, row 4 is kept, while -1 (no current row) and 7 both fall back to row 0.
    band_table_->setCurrentCell(row >= 0 && row < int(rows.size()) ? row : 0, 0);
    // Called explicitly because setCurrentCell() emits no change when the cell stays the same, yet
    // view_ now holds another set of patterns.
    showBandRadiation(band_table_->currentRow());
    setState(State::kDone, DoneText(checkedMhz(), plan_->request.ground_key));
}

void DesignWindow::showBandRadiation(int row) {
    if (!view_) return;
    // An empty list means the check made no patterns for any band, so it is told apart from a row
    // that has none.
    if (view_->radiation.empty()) return radiation_view_->clear(tr("The check gave no patterns."));
    if (row < 0 || row >= int(view_->radiation.size()))
        return radiation_view_->clear(tr("Choose a band in the table."));
    // While the table fills, a row may have no cells yet.
    if (const QTableWidgetItem* band = band_table_->item(row, 0))
        radiation_view_->showBand(band->text(), view_->radiation[std::size_t(row)],
                                  plan_->request.ground_key, plan_->request.tilt_degrees);
}

bool DesignWindow::exportCsv(const QString& path, QString& error) const {
    return exportCurve(false, path, error);
}

bool DesignWindow::exportTouchstone(const QString& path, QString& error) const {
    return exportCurve(true, path, error);
}

// Needs view_ and plan_ to be set; callers test view_, which is filled only from the result of a
// run started with plan_.
std::string DesignWindow::curveFileText(bool touchstone) const {
    return CurveFileText(*view_, checkedMhz(), touchstone, plan_->request.ground_key,
                         plan_->request.tilt_degrees);
}

bool DesignWindow::exportCurve(bool touchstone, const QString& path, QString& error) const {
    if (!view_) {
        error = tr("Nothing to export: run the check.");
        return false;
    }
    return WriteTextFile(path, curveFileText(touchstone), error);
}

std::optional<SheetContent> DesignWindow::sheetContent() const {
    const Units units = units_choice_->currentIndex() == 1 ? Units::kImperial : Units::kMetric;
    // Figures shown: the sheet is theirs, whatever the field holds since.
    const std::string text =
        view_ ? plan_->request.frequency_text : frequency_field_->text().toStdString();
    std::optional<SheetContent> content = SheetFor(text, units, services_.today());
    // Without a view the content stays as SheetFor() made it, with no checked figures or pair
    // added.
    if (content && view_) {
        content->checked =
            SheetCheckedLines(*view_, checkedMhz(), kRangeFactor * checkedMhz(), shown_watts_,
                              plan_->request.ground_key, plan_->request.tilt_degrees);
        content->bands = SheetBandTable(*view_, region_choice_->currentData().toInt());
        content->checked_pair = view_->pair;
    }
    return content;
}

std::optional<SheetContent> DesignWindow::sheetContentOrWarn() {
    std::optional<SheetContent> content = sheetContent();
    if (!content) showOutcome(tr("No sheet: the frequency gives nothing."));
    return content;
}

void DesignWindow::showOutcome(const QString& outcome) {
    if (!outcome.isEmpty()) status_->setText(outcome);
}

void DesignWindow::exportWithDialog(bool touchstone) {
    if (!view_) return;
    const QString path =
        services_.ask_save_path(this, touchstone ? SavedFile::kTouchstone : SavedFile::kCsv);
    if (!path.isEmpty()) showOutcome(SaveCurve(path, curveFileText(touchstone)));
}

std::string DesignWindow::necDeck() const {
    if (!view_ || !plan_) return {};
    // Of the pair, only the load goes into the deck; the balun ratio is not passed on.
    return NecDeckText(plan_->check.model, view_->pair.load_ohms);
}

void DesignWindow::saveNecDeckWithDialog() {
    if (!view_) return;
    const QString path = services_.ask_save_path(this, SavedFile::kNecDeck);
    if (!path.isEmpty()) showOutcome(SaveNecDeck(path, necDeck()));
}

void DesignWindow::saveSheetWithDialog() {
    // This first sheet is thrown away: it only avoids asking for a place when the frequency gives
    // no sheet.
    if (!sheetContentOrWarn()) return;
    // The run may end while the dialog is open: the sheet is made after it.
    const QString path = services_.ask_save_path(this, SavedFile::kSheet);
    if (path.isEmpty()) return;
    if (state_ != State::kRunning) return writeSheet(path);
    // finishRun() or failRun() takes the path from here; choosing again during the same run
    // replaces it.
    pending_sheet_ = path;
    showOutcome(tr("The sheet goes to %1 once the check is done.").arg(path));
}

void DesignWindow::printSheetWithDialog() {
    if (!sheetContentOrWarn()) return;
    const QString outcome = PrintSheetWithDialog(this, [this] { return sheetContentOrWarn(); });
    // During a run view_ is empty, since startCheck() cleared it, so a sheet printed then has no
    // checked figures. An empty outcome goes through showOutcome(), which leaves the status as it
    // was.
    if (outcome.isEmpty() || state_ != State::kRunning) return showOutcome(outcome);
    showOutcome(tr("%1 It carries no check: the check was still running.").arg(outcome));
}

void DesignWindow::writeSheet(const QString& path) {
    if (const std::optional<SheetContent> content = sheetContentOrWarn())
        showOutcome(SaveSheet(path, *content));
}

}  // namespace vantor::design_ui
