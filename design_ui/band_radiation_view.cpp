#include "band_radiation_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "check_texts.h"
#include "design_controls.h"
#include "design_language.h"
#include "pattern_chart.h"
#include "vantor/design/figures.h"

namespace vantor::design_ui {
namespace {

QString Number(const design::Figure& figure, double value) {
    return QString::fromStdString(design::FigureNumber(figure, value, ShownLanguage()));
}

QString Text(const design::Figure& figure, double value) {
    return QString::fromStdString(design::FigureText(figure, value, ShownLanguage()));
}

}  // namespace

BandRadiationView::BandRadiationView(QWidget* parent) : QWidget(parent) {
    // The elevation's half circle across the top, wide and low; under it the
    // azimuth's whole circle, with the figures beside it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    elevation_ = new PatternChart(this);
    elevation_->setObjectName(QStringLiteral("ElevationChart"));
    elevation_->setAccessibleName(tr("Elevation pattern"));
    azimuth_ = new PatternChart(this);
    azimuth_->setObjectName(QStringLiteral("AzimuthChart"));
    azimuth_->setAccessibleName(tr("Azimuth pattern"));
    for (PatternChart* chart : {elevation_, azimuth_}) chart->setMinimumSize(160, 160);
    layout->addWidget(elevation_, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(azimuth_, 3);
    figures_ = TextLabel("PatternFigures", this);
    figures_->setAccessibleName(tr("Pattern figures"));
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lower->addWidget(figures_, 2);
    layout->addLayout(lower, 1);
}

void BandRadiationView::showBand(const QString& band, const design::BandRadiation& radiation) {
    band_ = band;
    const design::PatternFigures& figures = radiation.figures;
    elevation_->setCut(PatternChart::Cut::kElevation, radiation.elevation_cut,
                       tr("%1: elevation at azimuth %2 deg")
                           .arg(band, Number(design::kAngleFigure, figures.peak_azimuth_deg)));
    azimuth_->setCut(PatternChart::Cut::kAzimuth, radiation.azimuth_cut,
                     tr("Azimuth at elevation %1 deg")
                         .arg(Number(design::kAngleFigure, figures.peak_elevation_deg)));
    figures_->setText(PatternFigureLines(radiation).join(QStringLiteral("<br>")));
}

void BandRadiationView::clear(const QString& placeholder) {
    band_.clear();
    elevation_->clear(placeholder);
    azimuth_->clear(QString());
    figures_->clear();
}

QStringList PatternFigureLines(const design::BandRadiation& radiation) {
    const design::PatternFigures& figures = radiation.figures;
    QStringList gains;
    for (const double gain : figures.take_off_dbi) gains << Number(design::kGainFigure, gain);
    QStringList angles;
    for (const int angle : design::kTakeOffElevations) angles << QString::number(angle);
    return {
        BandRadiationView::tr("At %1:").arg(Text(design::kFrequencyFigure, radiation.centre_mhz)),
        BandRadiationView::tr("Peak gain %1 at %2 deg elevation, azimuth %3 deg")
            .arg(Text(design::kGainFigure, figures.peak_dbi),
                 Number(design::kAngleFigure, figures.peak_elevation_deg),
                 Number(design::kAngleFigure, figures.peak_azimuth_deg)),
        BandRadiationView::tr("Gain at %1 deg elevation: %2 dBi")
            .arg(angles.join(QStringLiteral(", ")), gains.join(QStringLiteral(", "))),
        BandRadiationView::tr("Front to side: %1 dB")
            .arg(Number(design::kFrontToSideFigure, figures.front_to_side_db)),
        BandRadiationView::tr("Radiated %1, resistor %2, ground and wire %3")
            .arg(Text(design::kRadiatedShareFigure, radiation.shares.radiated),
                 Text(design::kBudgetResistorFigure, radiation.shares.resistor),
                 Text(design::kGroundShareFigure, radiation.shares.ground_and_wire)),
    };
}

void AddRadiationColumns(QTableWidget* table) {
    const int first = table->columnCount();
    table->setColumnCount(first + 2);
    table->setHorizontalHeaderItem(first,
                                   new QTableWidgetItem(BandRadiationView::tr("Radiated %")));
    table->setHorizontalHeaderItem(
        first + 1, new QTableWidgetItem(BandRadiationView::tr("dBi %1 deg", "gain at an elevation")
                                            .arg(design::kBandTableElevation)));
    // Sized again with these two columns' widest cells (100 %, a gain of -99.9).
    QStringList widest = WidestBandRow();
    widest << Number(design::kRadiatedShareFigure, 1.0) << Number(design::kGainFigure, -99.9);
    FitBandTableWidth(table, widest);
    FitBandTableHeight(table);
}

QStringList RadiationCells(const design::BandRadiation& radiation) {
    return {Number(design::kRadiatedShareFigure, radiation.shares.radiated),
            Number(design::kGainFigure,
                   design::TakeOffGain(radiation.figures, design::kBandTableElevation))};
}

}  // namespace vantor::design_ui
