// The design window's controls, laid out and connected to its handlers.
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "band_radiation_view.h"
#include "cache_menu.h"
#include "check_texts.h"
#include "design_controls.h"
#include "design_run.h"
#include "design_window.h"
#include "key_hook_line_edit.h"
#include "pair_choice.h"
#include "partial_view.h"
#include "swr_chart.h"
#include "window_size.h"

namespace vantor::design_ui {
namespace {

// What the window opens at when the screen has room: a 1024 x 768 screen
// holds it with its frame.
constexpr QSize kPreferredSize{1000, 700};

}  // namespace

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
    // No length the field would cut a typed number to: "1000000" stays whole
    // and is refused as it reads.
    constexpr int kTypedNumberLength = 64;
    load_field_ = NumberField("LoadField", QString(), kTypedNumberLength, pair_box);
    balun_field_ = NumberField("BalunField", QString(), kTypedNumberLength, pair_box);
    pair_layout->addRow(tr("Load (ohms):"), load_field_);
    pair_layout->addRow(tr("Balun (N for N:1):"), balun_field_);
    power_field_ = NumberField("PowerField", QStringLiteral("100"), kTypedNumberLength, pair_box);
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

    // The frequency passes the calculator's filter, as in the calculator;
    // the pair and the power are read as typed. Enter runs the check or
    // shows its figures.
    FilterKeys(frequency_field_, [this] { startCheck(); });
    for (ui::KeyHookLineEdit* field : {load_field_, balun_field_, power_field_}) {
        KeepTypedKeys(field, [this] { showFigures(); });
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
    connect(print_button_, &QPushButton::clicked, this, &DesignWindow::printSheetWithDialog);
    connect(run_, &DesignRun::progressed, this, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
    });
    connect(run_, &DesignRun::partial, this, [this](const design::PartialStudy& partial) {
        if (!partial.complete && plan_)  // finishRun shows the final one
            ShowPartialStudy(partial, chart_, band_table_, pair_choice_->currentIndex(),
                             load_field_->text(), balun_field_->text(),
                             region_choice_->currentData().toInt(), plan_->check.dimensions.F);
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

}  // namespace vantor::design_ui
