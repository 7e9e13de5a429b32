#include "design_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "band_radiation_view.h"
#include "cache_menu.h"
#include "check_texts.h"
#include "design_controls.h"
#include "design_dialogs.h"
#include "design_language.h"
#include "design_run.h"
#include "key_hook_line_edit.h"
#include "pair_choice.h"
#include "partial_view.h"
#include "sheet/sheet_bands.h"
#include "swr_chart.h"
#include "vantor/design/cached_two_port.h"
#include "vantor/design/design_check.h"
#include "window_size.h"

namespace vantor::design_ui {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// What the window opens at when the screen has room: a 1024 x 768 screen
// holds it with its frame.
constexpr QSize kPreferredSize{1000, 700};

}  // namespace

DesignWindowServices RealDesignWindowServices(bool use_cache) {
    return {
        [] { return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty(); },
        use_cache ? design::SolverWithUserCache() : design::SolveTwoPort,
        [] { return QDate::currentDate(); },
        AskSavePath,
    };
}

DesignWindow::DesignWindow(const DesignWindowStart& start, DesignWindowServices services,
                           QWidget* parent)
    : QWidget(parent), services_(std::move(services)), run_(new DesignRun(services_.solve, this)) {
    setObjectName(QStringLiteral("DesignWindow"));
    setWindowTitle(tr("Vantor design check"));
    setWindowIcon(DesignIcon());
    buildControls();
    units_choice_->setCurrentIndex(start.units == Units::kImperial ? 1 : 0);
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

void DesignWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);

    // The frequency, the run and its progress.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Lowest frequency:"), this));
    frequency_field_ = NumberField("FrequencyField", QStringLiteral("7.100"), 6, this);
    frequency_field_->setFixedWidth(
        frequency_field_->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 16);
    top->addWidget(frequency_field_);
    top->addWidget(new QLabel(tr("MHz"), this));
    const ModelChoices model_choices = ModelChoiceRow(this);
    ground_choice_ = model_choices.ground;
    tilt_choice_ = model_choices.tilt;
    top->addWidget(model_choices.row);
    check_button_ = Button("CheckButton", tr("Check"), this);
    top->addWidget(check_button_);
    progress_ = ProgressBar(this);
    // Hidden between runs, it keeps its room: the row stays put.
    QSizePolicy progress_policy = progress_->sizePolicy();
    progress_policy.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(progress_policy);
    top->addWidget(progress_, 1);
    cancel_button_ = Button("CancelButton", tr("Cancel"), this);
    top->addWidget(cancel_button_);
    layout->addLayout(top);

    status_ = TextLabel("Status", this);
    // Two lines kept for it, so that the chart stays put whatever it says.
    status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(status_);

    // The curves beside the choices and figures.
    auto* middle = new QHBoxLayout;
    // The curves, and the patterns of the band chosen in the band table.
    views_ = new QTabWidget(this);
    views_->setObjectName(QStringLiteral("Views"));
    views_->setDocumentMode(true);
    chart_ = new SwrChart(views_);
    chart_->setObjectName(QStringLiteral("SwrChart"));
    chart_->setAccessibleName(tr("VSWR and power"));
    views_->addTab(chart_, tr("VSWR and power"));
    radiation_view_ = new BandRadiationView(views_);
    radiation_view_->setObjectName(QStringLiteral("BandRadiationView"));
    radiation_view_->setAccessibleName(tr("Band patterns"));
    views_->addTab(radiation_view_, tr("Band patterns"));
    middle->addWidget(views_, 3);

    auto* side = new QVBoxLayout;
    auto* pair_box = new QGroupBox(tr("Load and balun"), this);
    auto* pair_layout = new QFormLayout(pair_box);
    pair_choice_ = PairChoice(pair_box);
    // Its own row, across the labels' column: its entries are long.
    pair_choice_->setAccessibleName(tr("Pair"));
    pair_layout->addRow(pair_choice_);
    load_field_ = NumberField("LoadField", QString(), 6, pair_box);
    balun_field_ = NumberField("BalunField", QString(), 6, pair_box);
    pair_layout->addRow(tr("Load (ohms):"), load_field_);
    pair_layout->addRow(tr("Balun (N for N:1):"), balun_field_);
    power_field_ = NumberField("PowerField", QStringLiteral("100"), 6, pair_box);
    pair_layout->addRow(tr("Transmitter (W):"), power_field_);
    side->addWidget(pair_box);

    figures_ = TextLabel("Figures", this);
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    figures_->setMinimumWidth(figures_->fontMetrics().averageCharWidth() * 50);
    side->addWidget(figures_);

    auto* band_box = new QGroupBox(tr("Per band"), this);
    auto* band_layout = new QVBoxLayout(band_box);
    region_choice_ = RegionChoice(band_box);
    band_layout->addWidget(region_choice_);
    band_table_ = BandTable(band_box);
    AddRadiationColumns(band_table_);
    band_table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    band_table_->setSelectionMode(QAbstractItemView::SingleSelection);
    band_table_->setAccessibleName(tr("Per band"));
    band_layout->addWidget(band_table_);
    side->addWidget(band_box, 1);
    middle->addLayout(side, 2);
    layout->addLayout(middle, 1);

    // Exports, then the sheet on a row of its own: one row of both is
    // wider than a small screen in French.
    auto* exports = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;
    csv_button_ = Button("ExportCsvButton", tr("Export as CSV..."), this);
    touchstone_button_ = Button("ExportTouchstoneButton", tr("Export as Touchstone..."), this);
    nec_button_ = Button("SaveNecButton", tr("Export as NEC-2..."), this);
    exports->addWidget(csv_button_);
    exports->addWidget(touchstone_button_);
    exports->addWidget(nec_button_);
    auto* cache_button = new CacheMenuButton(this);
    exports->addWidget(cache_button);
    exports->addStretch(1);
    layout->addLayout(exports);
    bottom->addStretch(1);
    units_choice_ = UnitsChoice(this);
    bottom->addWidget(units_choice_);
    sheet_button_ = Button("SheetButton", tr("Save the sheet..."), this);
    print_button_ = Button("PrintButton", tr("Print the sheet..."), this);
    bottom->addWidget(sheet_button_);
    bottom->addWidget(print_button_);
    layout->addLayout(bottom);

    // Typing passes the calculator's filter; Enter runs the check.
    FilterKeys(frequency_field_, [this] { startCheck(); });
    for (ui::KeyHookLineEdit* field : {load_field_, balun_field_, power_field_}) {
        FilterKeys(field, [this] { showFigures(); });
        connect(field, &QLineEdit::editingFinished, this, &DesignWindow::showFigures);
    }
    connect(check_button_, &QPushButton::clicked, this, &DesignWindow::startCheck);
    connect(cancel_button_, &QPushButton::clicked, this, &DesignWindow::cancelCheck);
    connect(pair_choice_, &QComboBox::currentIndexChanged, this, [this] {
        showPairFields();
        showFigures();
    });
    showPairFields();
    connect(region_choice_, &QComboBox::currentIndexChanged, this, &DesignWindow::showFigures);
    for (QComboBox* choice : {ground_choice_, tilt_choice_})
        connect(choice, &QComboBox::currentIndexChanged, this, &DesignWindow::rerunCheck);
    for (const bool touchstone : {false, true}) {
        connect(touchstone ? touchstone_button_ : csv_button_, &QPushButton::clicked, this,
                [this, touchstone] { exportWithDialog(touchstone); });
    }
    connect(nec_button_, &QPushButton::clicked, this, &DesignWindow::saveNecDeckWithDialog);
    connect(band_table_, &QTableWidget::currentCellChanged, this,
            [this](int row) { showBandRadiation(row); });
    // Choosing a band shows its patterns.
    connect(band_table_, &QTableWidget::cellClicked, this,
            [this] { views_->setCurrentWidget(radiation_view_); });
    connect(sheet_button_, &QPushButton::clicked, this, &DesignWindow::saveSheetWithDialog);
    connect(print_button_, &QPushButton::clicked, this, [this] {
        if (const std::optional<SheetContent> content = sheetContentOrWarn())
            showOutcome(PrintSheetWithDialog(this, *content));
    });
    connect(run_, &DesignRun::progressed, this, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
    });
    connect(run_, &DesignRun::partial, this, [this](const design::PartialStudy& partial) {
        if (!partial.complete)  // finishRun shows the final one
            ShowPartialStudy(partial, chart_, band_table_, pair_choice_->currentIndex(),
                             load_field_->text(), balun_field_->text(),
                             region_choice_->currentData().toInt(), checked_mhz_);
    });
    connect(run_, &DesignRun::finished, this, &DesignWindow::finishRun);
    connect(cache_button, &CacheMenuButton::cleared, status_, &QLabel::setText);
    connect(run_, &DesignRun::cancelled, this,
            [this] { failRun(State::kCancelled, tr("Check cancelled.")); });
    connect(run_, &DesignRun::failed, this, [this](const QString& reason) {
        failRun(State::kFailed, tr("The NEC-2 solving failed: %1").arg(reason));
    });
    resize(OpeningSize(kPreferredSize, minimumSizeHint(), screen()->availableGeometry()));
}

void DesignWindow::showFigureLines(const QString& text) {
    figures_->setText(text);
    // A wrapped label's height is not in its layout's minimum: keep what
    // the text takes at the narrowest the label gets.
    figures_->setMinimumHeight(text.isEmpty() ? 0
                                              : figures_->heightForWidth(figures_->minimumWidth()));
}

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

void DesignWindow::startCheck() {
    // A check asked for while one runs replaces it: what the old run still
    // posts is dropped, so the figures shown are always the field's last.
    run_->stop();
    study_.reset();
    best_.reset();
    pair_choice_->setItemText(kBestPairEntry, BestPairEntryText(best_));
    showPairFields();
    view_.reset();
    chart_->clear(QString());
    band_table_->setRowCount(0);
    showFigureLines(QString());
    radiation_view_->clear(QString());

    // The load's place is the second port, whatever its value.
    const design::CheckOptions options{.ground_key = ChosenGroundKey(ground_choice_),
                                       .tilt_degrees = ChosenTilt(tilt_choice_)};
    const design::PreparedCheck check =
        design::PrepareCheck(frequency_field_->text().toStdString(), options);
    if (!check.Ready()) return setState(State::kFailed, RefusalText(check));
    if (!services_.solver_available()) {
        chart_->clear(SolverMissingText());
        return setState(State::kSolverMissing, SolverMissingText());
    }

    checked_model_ = check.model;
    checked_mhz_ = check.dimensions.F;
    checked_text_ = frequency_field_->text().toStdString();
    checked_options_ = options;
    const int total = run_->start(check.model, region_choice_->currentData().toInt());
    progress_->setRange(0, total);
    progress_->setValue(0);
    chart_->clear(tr("NEC-2 solving..."));
    setState(State::kRunning, RunningText(total, checked_mhz_));
}

void DesignWindow::rerunCheck() {
    if (state_ != State::kIdle) startCheck();
}

void DesignWindow::cancelCheck() {
    if (state_ != State::kRunning) return;
    run_->cancel();
    status_->setText(tr("Stopping the solver..."));
}

void DesignWindow::failRun(State state, const QString& message) {
    chart_->clear(message);
    setState(state, message);
}

void DesignWindow::finishRun(const design::DesignStudy& study) {
    try {
        best_ = design::BestPair(study);
    } catch (const std::exception& error) {
        return failRun(State::kFailed, tr("The NEC-2 solving failed: %1").arg(Text(error.what())));
    }
    study_ = study;
    pair_choice_->setItemText(kBestPairEntry, BestPairEntryText(best_));
    showPairFields();
    state_ = State::kDone;
    showFigures();
}

std::optional<double> DesignWindow::transmitterWatts() const {
    return ReadNumber(power_field_->text());
}

void DesignWindow::showPairFields() {
    const int entry = pair_choice_->currentIndex();
    const bool typed = entry == kTypedPairEntry;
    load_field_->setEnabled(typed);
    balun_field_->setEnabled(typed);
    // Typing starts from the pair shown before.
    if (typed) return;
    const std::optional<design::LoadAndBalun> pair = NamedPair(entry, best_);
    load_field_->setText(pair ? QString::number(pair->load_ohms) : QString());
    balun_field_->setText(pair ? QString::number(pair->balun_ratio) : QString());
}

void DesignWindow::showFigures() {
    if (!study_ || state_ == State::kRunning) return;

    QString why;
    const std::optional<design::LoadAndBalun> pair = ChosenPair(
        pair_choice_->currentIndex(), best_, load_field_->text(), balun_field_->text(), why);
    const std::optional<double> watts = transmitterWatts();
    if (pair && !watts) why = PowerRefusalText();
    if (!pair || !watts) {
        view_.reset();
        chart_->clear(why);
        band_table_->setRowCount(0);
        showFigureLines(why);
        radiation_view_->clear(why);
        return setState(State::kDone, why);
    }
    view_ = design::FiguresForPair(*study_, *pair, region_choice_->currentData().toInt());
    shown_watts_ = *watts;

    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < view_->curve.points.size(); ++i) {
        const design::SwrPoint& point = view_->curve.points[i];
        ChartPoint shown{point.frequency_mhz, point.vswr, point.resistor_share};
        if (i < view_->budget.size()) {
            shown.radiated_share = view_->budget[i].radiated;
            shown.ground_share = view_->budget[i].ground_and_wire;
        }
        points.push_back(shown);
    }
    std::vector<design::AmateurBand> band_parts;
    for (const design::BandFigures& band : view_->bands) band_parts.push_back(band.band);
    chart_->setPoints(std::move(points),
                      Text(design::CurveTitle(checked_mhz_, *pair, ShownLanguage())),
                      std::move(band_parts));
    showFigureLines(FigureLines(*view_, shown_watts_, best_).join(QStringLiteral("<br>")));

    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < view_->bands.size(); ++i) {
        QStringList row = BandRow(view_->bands[i]);
        if (i < view_->radiation.size()) row << RadiationCells(view_->radiation[i]);
        rows.push_back(row);
    }
    ShowBandRows(band_table_, rows);
    // The band chosen stays chosen when the pair changes; the first at the start.
    const int row = band_table_->currentRow();
    band_table_->setCurrentCell(row >= 0 && row < int(rows.size()) ? row : 0, 0);
    showBandRadiation(band_table_->currentRow());
    setState(State::kDone, DoneText(checked_mhz_, checked_options_.ground_key));
}

void DesignWindow::showBandRadiation(int row) {
    if (!view_) return;
    if (view_->radiation.empty()) return radiation_view_->clear(tr("The check gave no patterns."));
    if (row < 0 || row >= int(view_->radiation.size()))
        return radiation_view_->clear(tr("Choose a band in the table."));
    // While the table fills, a row may have no cells yet.
    if (const QTableWidgetItem* band = band_table_->item(row, 0))
        radiation_view_->showBand(band->text(), view_->radiation[std::size_t(row)]);
}

bool DesignWindow::exportCsv(const QString& path, QString& error) const {
    return exportCurve(false, path, error);
}

bool DesignWindow::exportTouchstone(const QString& path, QString& error) const {
    return exportCurve(true, path, error);
}

bool DesignWindow::exportCurve(bool touchstone, const QString& path, QString& error) const {
    if (!view_) {
        error = tr("Nothing to export: run the check.");
        return false;
    }
    return WriteTextFile(path,
                         CurveFileText(*view_, checked_mhz_, touchstone,
                                       checked_options_.ground_key, checked_options_.tilt_degrees),
                         error);
}

std::optional<SheetContent> DesignWindow::sheetContent() const {
    const Units units = units_choice_->currentIndex() == 1 ? Units::kImperial : Units::kMetric;
    // Figures shown: the sheet is theirs, whatever the field holds since.
    const std::string text = view_ ? checked_text_ : frequency_field_->text().toStdString();
    std::optional<SheetContent> content = SheetFor(text, units, services_.today());
    if (content && view_) {
        content->checked =
            SheetCheckedLines(*view_, checked_mhz_, kRangeFactor * checked_mhz_, shown_watts_,
                              checked_options_.ground_key, checked_options_.tilt_degrees);
        content->bands = SheetBandTable(*view_, region_choice_->currentData().toInt());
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
    if (!path.isEmpty())
        showOutcome(SaveCurve(
            path, CurveFileText(*view_, checked_mhz_, touchstone, checked_options_.ground_key,
                                checked_options_.tilt_degrees)));
}

std::string DesignWindow::necDeck() const {
    if (!view_ || !checked_model_) return {};
    return NecDeckText(*checked_model_, view_->pair.load_ohms);
}

void DesignWindow::saveNecDeckWithDialog() {
    if (!view_) return;
    const QString path = services_.ask_save_path(this, SavedFile::kNecDeck);
    if (!path.isEmpty()) showOutcome(SaveNecDeck(path, necDeck()));
}

void DesignWindow::saveSheetWithDialog() {
    const std::optional<SheetContent> content = sheetContentOrWarn();
    if (!content) return;
    const QString path = services_.ask_save_path(this, SavedFile::kSheet);
    if (!path.isEmpty()) showOutcome(SaveSheet(path, *content));
}

}  // namespace vantor::design_ui
