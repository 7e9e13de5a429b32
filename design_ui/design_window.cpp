#include "design_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "entry_filter.h"
#include "key_hook_line_edit.h"
#include "sheet_file.h"
#include "sheet_page.h"
#include "sheet_print.h"
#include "swr_chart.h"
#include "vantor/design/best_load.h"
#include "vantor/design/exports.h"
#include "vantor/design/nec_checks.h"
#include "vantor/overflow.h"
#include "vantor/plain_number.h"

namespace vantor::design_ui {

const char* const kSolverMissingText =
    "Le calculateur NEC-2 nec2c est introuvable. Installez-le, puis relancez la "
    "verification : sudo apt install nec2c";

namespace {

constexpr int kDefaultRegion = 1;
constexpr double kDefaultTransmitterWatts = 100;
// Entries of the pair choice after the drawing's three pairs.
constexpr int kBestPairEntry = int(kLoadChoices.size());
constexpr int kTypedPairEntry = kBestPairEntry + 1;

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Decimals(double value, int decimals) { return Text(FormatDecimals(value, decimals)); }
QString Percent(double share) { return Decimals(share * 100, 0) + QStringLiteral(" %"); }

// A field that reads digits and a point, as the calculator's does.
ui::KeyHookLineEdit* NumberField(const char* name, const QString& text, int max_length,
                                 QWidget* parent) {
    auto* field = new ui::KeyHookLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMaxLength(max_length);
    field->setText(text);
    return field;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A number typed into one of the window's fields, read as the calculator
// reads its field; nothing when it gives none or overflows.
std::optional<double> ReadNumber(const QString& text) {
    try {
        return ReadFrequency(text.toStdString());
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

bool WriteText(const QString& path, const std::string& text, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        error = QStringLiteral("Impossible d'ecrire %1 : %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The window's own icon at the sizes of title bars and task bars.
QIcon DesignIcon() {
    QSvgRenderer renderer(QStringLiteral(":/design/assets/vantor-design-icon.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

DesignWindowServices RealDesignWindowServices() {
    return {
        [] { return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty(); },
        [](const design::NecModel& model, const std::vector<double>& frequencies,
           const design::SolverControl& control) {
            return design::SolveTwoPort(model, frequencies, control);
        },
        [] { return QDate::currentDate(); },
    };
}

DesignWindow::DesignWindow(const DesignRequest& request, DesignWindowServices services,
                           QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("DesignWindow"));
    setWindowTitle(QStringLiteral("Verification de la Vantor"));
    setWindowIcon(DesignIcon());
    buildControls();
    units_choice_->setCurrentIndex(request.units == Units::kImperial ? 1 : 0);
    if (!request.frequency.empty()) {
        frequency_field_->setText(QString::fromLocal8Bit(request.frequency));
        startCheck();
    } else {
        setState(State::kIdle, QStringLiteral("Tapez la frequence la plus basse, puis Entree."));
    }
    frequency_field_->setFocus(Qt::OtherFocusReason);
    frequency_field_->selectAll();
}

DesignWindow::~DesignWindow() {
    stopWorker();
    // The base class hides the window while it is destroyed, which takes the
    // focus from a field whose editingFinished would then call into this
    // half-destroyed object: cut every connection to it first.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    stopWorker();
    QWidget::closeEvent(event);
}

void DesignWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);

    // The frequency, the run and its progress.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Frequence la plus basse :"), this));
    frequency_field_ = NumberField("FrequencyField", QStringLiteral("7.100"), 6, this);
    frequency_field_->setFixedWidth(
        frequency_field_->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 16);
    top->addWidget(frequency_field_);
    top->addWidget(new QLabel(QStringLiteral("Mhz"), this));
    check_button_ = Button("CheckButton", QStringLiteral("Verifier"), this);
    top->addWidget(check_button_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setTextVisible(true);
    progress_->setFormat(QStringLiteral("%v / %m frequences"));
    top->addWidget(progress_, 1);
    cancel_button_ = Button("CancelButton", QStringLiteral("Annuler"), this);
    top->addWidget(cancel_button_);
    layout->addLayout(top);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);

    // The curves beside the choices and figures.
    auto* middle = new QHBoxLayout;
    chart_ = new SwrChart(this);
    chart_->setObjectName(QStringLiteral("SwrChart"));
    middle->addWidget(chart_, 3);

    auto* side = new QVBoxLayout;
    auto* pair_box = new QGroupBox(QStringLiteral("Charge et balun"), this);
    auto* pair_layout = new QFormLayout(pair_box);
    pair_choice_ = new QComboBox(pair_box);
    pair_choice_->setObjectName(QStringLiteral("PairChoice"));
    for (const LoadChoice& choice : kLoadChoices) {
        pair_choice_->addItem(QStringLiteral("%1 ohms, balun %2:1 (dessin)")
                                  .arg(choice.load_ohms)
                                  .arg(choice.balun_ratio));
    }
    pair_choice_->addItem(QStringLiteral("Meilleure paire"));
    pair_choice_->addItem(QStringLiteral("Autre paire"));
    pair_layout->addRow(QStringLiteral("Paire :"), pair_choice_);
    load_field_ = NumberField("LoadField", QStringLiteral("850"), 6, pair_box);
    balun_field_ = NumberField("BalunField", QStringLiteral("18"), 6, pair_box);
    pair_layout->addRow(QStringLiteral("Charge (ohms) :"), load_field_);
    pair_layout->addRow(QStringLiteral("Balun (N pour N:1) :"), balun_field_);
    power_field_ = NumberField("PowerField", QStringLiteral("100"), 6, pair_box);
    pair_layout->addRow(QStringLiteral("Emetteur (W) :"), power_field_);
    side->addWidget(pair_box);

    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("Figures"));
    figures_->setWordWrap(true);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    side->addWidget(figures_);

    auto* band_box = new QGroupBox(QStringLiteral("Par bande"), this);
    auto* band_layout = new QVBoxLayout(band_box);
    region_choice_ = new QComboBox(band_box);
    region_choice_->setObjectName(QStringLiteral("RegionChoice"));
    region_choice_->addItem(QStringLiteral("Region UIT 1 (Europe, Afrique)"), 1);
    region_choice_->addItem(QStringLiteral("Region UIT 2 (Ameriques)"), 2);
    region_choice_->addItem(QStringLiteral("Region UIT 3 (Asie, Pacifique)"), 3);
    region_choice_->setCurrentIndex(region_choice_->findData(kDefaultRegion));
    band_layout->addWidget(region_choice_);
    band_table_ = new QTableWidget(0, 5, band_box);
    band_table_->setObjectName(QStringLiteral("BandTable"));
    band_table_->setHorizontalHeaderLabels({QStringLiteral("Bande"), QStringLiteral("De (Mhz)"),
                                            QStringLiteral("A (Mhz)"), QStringLiteral("ROS max"),
                                            QStringLiteral("Part max")});
    band_table_->verticalHeader()->hide();
    band_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    band_table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    band_table_->verticalHeader()->setDefaultSectionSize(band_table_->fontMetrics().height() + 6);
    band_layout->addWidget(band_table_);
    side->addWidget(band_box, 1);
    middle->addLayout(side, 2);
    layout->addLayout(middle, 1);

    // Exports and the sheet.
    auto* bottom = new QHBoxLayout;
    csv_button_ = Button("ExportCsvButton", QStringLiteral("Exporter en CSV..."), this);
    touchstone_button_ =
        Button("ExportTouchstoneButton", QStringLiteral("Exporter en Touchstone..."), this);
    bottom->addWidget(csv_button_);
    bottom->addWidget(touchstone_button_);
    bottom->addStretch(1);
    units_choice_ = new QComboBox(this);
    units_choice_->setObjectName(QStringLiteral("UnitsChoice"));
    units_choice_->addItem(QStringLiteral("Fiche en metres"));
    units_choice_->addItem(QStringLiteral("Fiche en metres, pieds et pouces"));
    bottom->addWidget(units_choice_);
    sheet_button_ = Button("SheetButton", QStringLiteral("Enregistrer la fiche..."), this);
    print_button_ = Button("PrintButton", QStringLiteral("Imprimer la fiche..."), this);
    bottom->addWidget(sheet_button_);
    bottom->addWidget(print_button_);
    layout->addLayout(bottom);

    // Typing passes the calculator's filter; Enter runs the check.
    frequency_field_->setKeyPressHandler([this](char16_t& key) {
        const ui::FilteredKey filtered = ui::FilterEntryKey(key);
        if (filtered.calculate) startCheck();
        key = filtered.code;
    });
    for (ui::KeyHookLineEdit* field : {load_field_, balun_field_, power_field_}) {
        field->setKeyPressHandler([this](char16_t& key) {
            const ui::FilteredKey filtered = ui::FilterEntryKey(key);
            if (filtered.calculate) showFigures();
            key = filtered.code;
        });
        connect(field, &QLineEdit::editingFinished, this, &DesignWindow::showFigures);
    }
    connect(check_button_, &QPushButton::clicked, this, &DesignWindow::startCheck);
    connect(cancel_button_, &QPushButton::clicked, this, &DesignWindow::cancelCheck);
    connect(pair_choice_, &QComboBox::currentIndexChanged, this, &DesignWindow::showFigures);
    connect(region_choice_, &QComboBox::currentIndexChanged, this, &DesignWindow::showFigures);
    connect(csv_button_, &QPushButton::clicked, this, [this] { exportAs(false); });
    connect(touchstone_button_, &QPushButton::clicked, this, [this] { exportAs(true); });
    connect(sheet_button_, &QPushButton::clicked, this, &DesignWindow::saveSheetAs);
    connect(print_button_, &QPushButton::clicked, this, &DesignWindow::printSheet);
    resize(1180, 740);
}

void DesignWindow::setState(State state, const QString& message) {
    state_ = state;
    const bool running = state == State::kRunning;
    check_button_->setEnabled(!running);
    cancel_button_->setEnabled(running);
    progress_->setVisible(running);
    status_->setText(message);
    const bool shown = view_.has_value();
    csv_button_->setEnabled(shown && !running);
    touchstone_button_->setEnabled(shown && !running);
    emit stateChanged(state);
}

void DesignWindow::startCheck() {
    if (state_ == State::kRunning) return;
    stopWorker();
    solved_.reset();
    best_.reset();
    view_.reset();
    chart_->clear(QString());
    band_table_->setRowCount(0);
    figures_->clear();

    const Calculation calculation = Calculate(frequency_field_->text().toStdString());
    if (calculation.kind == Calculation::Kind::kOverflow) {
        setState(State::kFailed, Text(MessageWithFullStop(kOverflowMessage)));
        return;
    }
    if (!calculation.HasResult() || !(calculation.dimensions.F > 0)) {
        setState(State::kFailed,
                 QStringLiteral("Pas de frequence : tapez une frequence en Mhz au-dessus de zero, "
                                "avec un point pour les decimales."));
        return;
    }
    if (!services_.solver_available()) {
        chart_->clear(QString::fromLatin1(kSolverMissingText));
        setState(State::kSolverMissing, QString::fromLatin1(kSolverMissingText));
        return;
    }

    // The model; the load's place is the second port, whatever its value.
    const design::NecModel model = design::BuildAntennaModel(calculation.dimensions);
    const std::vector<std::string> problems = design::CheckNecModel(model);
    if (!problems.empty()) {
        setState(
            State::kFailed,
            QStringLiteral("Le modele NEC-2 enfreint une regle : %1").arg(Text(problems.front())));
        return;
    }
    const std::vector<double> frequencies = FrequenciesToSolve(model, calculation.dimensions.F);
    const std::size_t sweep_points = std::size_t(model.sweep.points);

    const int run = ++run_;
    cancel_ = std::make_shared<design::CancelFlag>();
    progress_->setRange(0, int(frequencies.size()));
    progress_->setValue(0);
    chart_->clear(QStringLiteral("Calcul NEC-2 en cours..."));
    setState(State::kRunning, QStringLiteral("Calcul NEC-2 de %1 frequences, de %2 a %3 Mhz...")
                                  .arg(frequencies.size())
                                  .arg(Decimals(calculation.dimensions.F, 3),
                                       Decimals(kRangeFactor * calculation.dimensions.F, 3)));

    // The worker owns copies of what it reads; it reports to the window
    // through queued calls, which the window drops once it has moved on.
    worker_ = std::thread([this, run, model, frequencies, sweep_points,
                           dimensions = calculation.dimensions, cancel = cancel_,
                           solve = services_.solve] {
        design::SolverControl control;
        control.cancel = cancel.get();
        control.progress = [this, run](int done, int total) {
            QMetaObject::invokeMethod(
                this,
                [this, run, done, total] {
                    if (run != run_) return;
                    progress_->setRange(0, total);
                    progress_->setValue(done);
                },
                Qt::QueuedConnection);
        };
        try {
            std::vector<design::TwoPortPoint> solved = solve(model, frequencies, control);
            QMetaObject::invokeMethod(
                this,
                [this, run, solved = std::move(solved), sweep_points, dimensions]() mutable {
                    finishRun(run, std::move(solved), sweep_points, dimensions);
                },
                Qt::QueuedConnection);
        } catch (const design::SolverCancelled&) {
            QMetaObject::invokeMethod(
                this,
                [this, run] {
                    failRun(run, State::kCancelled, QStringLiteral("Verification annulee."));
                },
                Qt::QueuedConnection);
        } catch (const std::exception& error) {
            const QString message = Text(error.what());
            QMetaObject::invokeMethod(
                this,
                [this, run, message] {
                    failRun(run, State::kFailed,
                            QStringLiteral("Le calcul NEC-2 a echoue : %1").arg(message));
                },
                Qt::QueuedConnection);
        }
    });
}

void DesignWindow::cancelCheck() {
    if (state_ != State::kRunning || !cancel_) return;
    cancel_->Cancel();
    status_->setText(QStringLiteral("Arret du calcul..."));
}

void DesignWindow::stopWorker() {
    if (cancel_) cancel_->Cancel();
    if (worker_.joinable()) worker_.join();
}

void DesignWindow::failRun(int run, State state, const QString& message) {
    if (run != run_) return;
    if (worker_.joinable()) worker_.join();
    chart_->clear(message);
    setState(state, message);
}

void DesignWindow::finishRun(int run, std::vector<design::TwoPortPoint> solved,
                             std::size_t sweep_points, AntennaDimensions dimensions) {
    if (run != run_) return;
    if (worker_.joinable()) worker_.join();
    try {
        solved_ = MakeSolvedCheck(dimensions, sweep_points, std::move(solved));
        const std::vector<design::PairFigures> best = design::BestPairForEachBalun(solved_->sweep);
        if (!best.empty()) best_ = best.front();
    } catch (const std::exception& error) {
        solved_.reset();
        failRun(run, State::kFailed,
                QStringLiteral("Le calcul NEC-2 a echoue : %1").arg(Text(error.what())));
        return;
    }
    pair_choice_->setItemText(kBestPairEntry,
                              best_ ? QStringLiteral("Meilleure paire : %1")
                                          .arg(Text(design::DescribeLoadAndBalun(best_->pair)))
                                    : QStringLiteral("Meilleure paire"));
    state_ = State::kDone;
    showFigures();
}

std::optional<design::LoadAndBalun> DesignWindow::chosenPair(QString& why) const {
    const int entry = pair_choice_->currentIndex();
    if (entry >= 0 && entry < int(kLoadChoices.size())) {
        const LoadChoice& choice = kLoadChoices[std::size_t(entry)];
        return design::LoadAndBalun{double(choice.load_ohms), double(choice.balun_ratio)};
    }
    if (entry == kBestPairEntry) {
        if (best_) return best_->pair;
        why = QStringLiteral("La meilleure paire vient avec la verification.");
        return std::nullopt;
    }
    const std::optional<double> load = ReadNumber(load_field_->text());
    const std::optional<double> ratio = ReadNumber(balun_field_->text());
    if (!load || !ratio) {
        why = QStringLiteral("Tapez la charge en ohms et le rapport N du balun N:1.");
        return std::nullopt;
    }
    std::string reason;
    const std::optional<design::LoadAndBalun> pair =
        design::ChooseLoadAndBalun(*load, *ratio, reason);
    if (!pair) why = Text(reason);
    return pair;
}

void DesignWindow::showFigures() {
    const bool typed = pair_choice_->currentIndex() == kTypedPairEntry;
    load_field_->setEnabled(typed);
    balun_field_->setEnabled(typed);
    if (!solved_ || state_ == State::kRunning) return;

    QString why;
    const std::optional<design::LoadAndBalun> pair = chosenPair(why);
    if (!pair) {
        view_.reset();
        chart_->clear(why);
        band_table_->setRowCount(0);
        figures_->setText(why);
        setState(State::kDone, why);
        return;
    }
    const int region = region_choice_->currentData().toInt();
    view_ = ViewPair(*solved_, *pair, region);

    std::vector<ChartPoint> points;
    for (const design::SwrPoint& point : view_->curve.points)
        points.push_back({point.frequency_mhz, point.vswr, point.resistor_share});
    const QString description = Text(design::DescribeLoadAndBalun(*pair));
    chart_->setPoints(std::move(points), QStringLiteral("Vantor pour %1 Mhz, charge %2")
                                             .arg(Decimals(solved_->dimensions.F, 3), description));

    const design::VswrSummary& summary = view_->curve.summary;
    const design::ShareSummary& shares = view_->shares;
    const double watts = ReadNumber(power_field_->text()).value_or(kDefaultTransmitterWatts);
    const auto rating = [&](double duty) {
        return Decimals(design::ResistorWatts(shares.largest, watts * duty), 0);
    };
    QStringList lines;
    lines << QStringLiteral("<b>%1</b>").arg(description.toHtmlEscaped());
    lines << QStringLiteral("ROS le plus fort : %1 ; sous 2:1 sur %2 de la gamme, sous 3:1 sur %3")
                 .arg(std::isfinite(summary.largest) ? Decimals(summary.largest, 2)
                                                     : QStringLiteral("infini"),
                      Decimals(summary.share_under_2 * 100, 1) + QStringLiteral(" %"),
                      Decimals(summary.share_under_3 * 100, 1) + QStringLiteral(" %"));
    lines << QStringLiteral(
                 "La resistance prend de %1 (a %2 Mhz) a %3 (a %4 Mhz) de la puissance "
                 "fournie")
                 .arg(Percent(shares.smallest), Decimals(shares.smallest_at_mhz, 3),
                      Percent(shares.largest), Decimals(shares.largest_at_mhz, 3));
    lines << QStringLiteral(
                 "Puissance de la resistance pour %1 W : %2 W en porteuse continue, "
                 "%3 W en CW, %4 W en BLU")
                 .arg(Decimals(watts, 0), rating(design::kContinuousDuty), rating(design::kCwDuty),
                      rating(design::kSsbDuty));
    if (best_) {
        lines << QStringLiteral("Meilleure paire : %1, ROS le plus fort %2")
                     .arg(Text(design::DescribeLoadAndBalun(best_->pair)),
                          Decimals(best_->largest_vswr, 2));
    }
    figures_->setText(lines.join(QStringLiteral("<br>")));

    band_table_->setRowCount(int(view_->bands.size()));
    for (int row = 0; row < int(view_->bands.size()); ++row) {
        const design::BandFigures& band = view_->bands[std::size_t(row)];
        const QStringList cells = {
            Text(band.band.name), Decimals(band.band.low_mhz, 3), Decimals(band.band.high_mhz, 3),
            std::isfinite(band.largest_vswr) ? Decimals(band.largest_vswr, 2)
                                             : QStringLiteral("infini"),
            band.largest_share < 0 ? QString() : Percent(band.largest_share)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            band_table_->setItem(row, column, item);
        }
    }
    setState(State::kDone, QStringLiteral("Verification faite pour %1 Mhz (nec2c, sol moyen).")
                               .arg(Decimals(solved_->dimensions.F, 3)));
}

bool DesignWindow::exportCsv(const QString& path, QString& error) const {
    if (!view_) {
        error = QStringLiteral("Rien a exporter : lancez la verification.");
        return false;
    }
    return WriteText(path, design::FormatCsv(view_->curve), error);
}

bool DesignWindow::exportTouchstone(const QString& path, QString& error) const {
    if (!view_ || !solved_) {
        error = QStringLiteral("Rien a exporter : lancez la verification.");
        return false;
    }
    const std::string description =
        "Vantor antenna for " + FormatDecimals(solved_->dimensions.F, 3) + " MHz, load " +
        design::DescribeLoadAndBalun(view_->pair) + ", NEC-2 model (nec2c) over average ground";
    return WriteText(
        path, design::FormatTouchstone(view_->curve, view_->pair.balun_ratio, description), error);
}

void DesignWindow::exportAs(bool touchstone) {
    const QString path = QFileDialog::getSaveFileName(
        this,
        touchstone ? QStringLiteral("Exporter en Touchstone") : QStringLiteral("Exporter en CSV"),
        touchstone ? QStringLiteral("vantor.s1p") : QStringLiteral("vantor.csv"),
        touchstone ? QStringLiteral("Touchstone (*.s1p)") : QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    QString error;
    if (!(touchstone ? exportTouchstone(path, error) : exportCsv(path, error)))
        QMessageBox::warning(this, windowTitle(), error);
}

std::optional<SheetContent> DesignWindow::sheetContent() const {
    const Units units = units_choice_->currentIndex() == 1 ? Units::kImperial : Units::kMetric;
    std::optional<SheetContent> content;
    try {
        content =
            MakeSheetContent(frequency_field_->text().toStdString(), units, services_.today());
    } catch (const EOverflow&) {
        return std::nullopt;
    }
    if (!content || !view_ || !solved_ || solved_->dimensions.F != content->frequency_mhz)
        return content;

    const design::VswrSummary& summary = view_->curve.summary;
    const double watts = ReadNumber(power_field_->text()).value_or(kDefaultTransmitterWatts);
    CheckedLoadLines checked;
    checked.heading = QStringLiteral("Charge et balun : verification NEC-2 (nec2c, sol moyen)");
    checked.lines = {
        QStringLiteral("Charge et balun : %1").arg(Text(design::DescribeLoadAndBalun(view_->pair))),
        QStringLiteral("ROS le plus fort de %1 a %2 Mhz : %3 ; sous 2:1 sur %4 de la gamme")
            .arg(Decimals(solved_->dimensions.F, 3),
                 Decimals(kRangeFactor * solved_->dimensions.F, 3),
                 std::isfinite(summary.largest) ? Decimals(summary.largest, 2)
                                                : QStringLiteral("infini"),
                 Decimals(summary.share_under_2 * 100, 1) + QStringLiteral(" %")),
        QStringLiteral("La resistance prend jusqu'a %1 de la puissance fournie (a %2 Mhz)")
            .arg(Percent(view_->shares.largest), Decimals(view_->shares.largest_at_mhz, 3)),
        QStringLiteral("Puissance de la resistance pour %1 W : %2 W en porteuse continue")
            .arg(Decimals(watts, 0),
                 Decimals(design::ResistorWatts(view_->shares.largest, watts), 0)),
    };
    content->checked = std::move(checked);
    return content;
}

std::optional<SheetContent> DesignWindow::sheetContentOrWarn() {
    std::optional<SheetContent> content = sheetContent();
    if (!content) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Pas de fiche : la frequence ne donne rien."));
    }
    return content;
}

void DesignWindow::saveSheetAs() {
    const std::optional<SheetContent> content = sheetContentOrWarn();
    if (!content) return;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer la fiche"), QStringLiteral("vantor-fiche.pdf"),
        QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG 300 dpi (*.png)"));
    if (path.isEmpty()) return;
    const QString problem = WriteSheetFile(path, *content, SheetPageSizeFor(QLocale::system()));
    if (!problem.isEmpty()) QMessageBox::warning(this, windowTitle(), problem);
}

void DesignWindow::printSheet() {
    const std::optional<SheetContent> content = sheetContentOrWarn();
    if (!content) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(SheetPageSizeFor(QLocale::system()));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimer la fiche"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintSheet(printer, *content))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("L'impression n'a pas pu commencer."));
}

}  // namespace vantor::design_ui
