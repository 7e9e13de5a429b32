/*
 * Draws how one band radiates, as two polar charts with figures beside them, and fills the band
 * table's two radiation columns. showBand keeps copies of what it is given; from then on it and
 * the two controls all lead to drawCharts, which rebuilds both pictures from that stored state, so
 * choosing another cut needs nothing from the caller. The figures' text does not depend on the
 * cuts chosen, so showBand writes it once. The free functions at the end format the same radiation
 * data for the label and for the table.
 */
#include "band_radiation_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "check_texts.h"
#include "design_controls.h"
#include "design_language.h"
#include "pattern_chart.h"
#include "vantor/design/figures.h"
#include "vantor/design/grounds.h"
#include "vantor/design/pattern_picture.h"

namespace vantor::design_ui {
namespace {

// The number without its unit, for a cell or a sentence that names the unit itself.
QString Number(const design::Figure& figure, double value) {
    return QString::fromStdString(design::FigureNumber(figure, value, ShownLanguage()));
}

QString Text(const design::Figure& figure, double value) {
    return QString::fromStdString(design::FigureText(figure, value, ShownLanguage()));
}

}  // namespace

BandRadiationView::BandRadiationView(QWidget* parent) : QWidget(parent) {
    // The elevation's half circle across the top, wide and low; under it
    // the azimuth's whole circle, with the choices of the cuts and the
    // figures beside it (in the figures' width, so the window grows none).
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plane_ = new QComboBox(this);
    plane_->setObjectName(QStringLiteral("ElevationPlane"));
    // Each item carries its plane's enum value as data, so drawCharts depends neither on the
    // items' order nor on their translated text.
    plane_->addItem(tr("Elevation across the wire"), int(design::ElevationPlane::kAcrossWire));
    plane_->addItem(tr("Elevation along the wire"), int(design::ElevationPlane::kAlongWire));
    plane_->setAccessibleName(tr("Elevation cut"));
    // The figures' column may be narrow: the choice shortens its text
    // rather than widen the window.
    plane_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plane_->setMinimumContentsLength(12);
    take_off_ = new QSpinBox(this);
    take_off_->setObjectName(QStringLiteral("CutElevation"));
    // The range comes before the value: a spin box clamps setValue to the range it has at that
    // moment, which starts as 0 to 99.
    take_off_->setRange(design::kLowestCutElevation, design::kHighestCutElevation);
    take_off_->setValue(design::kDefaultCutElevation);
    take_off_->setSuffix(tr(" deg", "degrees after the take-off angle"));
    auto* take_off_label = new QLabel(tr("Azimuth cut at elevation:"), this);
    take_off_label->setWordWrap(true);
    take_off_label->setBuddy(take_off_);
    take_off_->setAccessibleName(take_off_label->text());
    elevation_ = new PatternChart(this);
    elevation_->setObjectName(QStringLiteral("ElevationChart"));
    elevation_->setAccessibleName(tr("Elevation pattern"));
    azimuth_ = new PatternChart(this);
    azimuth_->setObjectName(QStringLiteral("AzimuthChart"));
    azimuth_->setAccessibleName(tr("Azimuth pattern"));
    for (PatternChart* chart : {elevation_, azimuth_}) chart->setMinimumSize(160, 160);
    layout->addWidget(elevation_, 1);
    auto* lower = new QHBoxLayout;
    // Stretch 3 here against 2 for the side column gives the azimuth chart about three fifths of
    // the row, as far as the minimum sizes allow.
    lower->addWidget(azimuth_, 3);
    auto* side = new QVBoxLayout;
    side->addWidget(plane_);
    auto* take_off_row = new QHBoxLayout;
    take_off_row->addWidget(take_off_label);
    take_off_row->addWidget(take_off_);
    take_off_row->addStretch(1);
    side->addLayout(take_off_row);
    figures_ = TextLabel("PatternFigures", this);
    figures_->setAccessibleName(tr("Pattern figures"));
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    side->addWidget(figures_, 1);
    lower->addLayout(side, 2);
    layout->addLayout(lower, 1);
    // Connected last, because filling the combo box and setting the spin box emit these same
    // signals while the widget is still being built.
    connect(plane_, &QComboBox::currentIndexChanged, this, [this] { drawCharts(); });
    connect(take_off_, &QSpinBox::valueChanged, this, [this] { drawCharts(); });
}

// The members are set before drawCharts runs, since it reads the band from them and takes no
// arguments. The radiation is copied, so a later redraw does not need the caller's object to be
// alive.
void BandRadiationView::showBand(const QString& band, const design::BandRadiation& radiation,
                                 const std::string& ground_key, int tilt_degrees) {
    band_ = band;
    radiation_ = radiation;
    ground_key_ = ground_key;
    tilt_degrees_ = tilt_degrees;
    drawCharts();
    // The lines are joined by HTML breaks, so a '<' or '&' in one of them would be read as markup.
    figures_->setText(PatternFigureLines(radiation).join(QStringLiteral("<br>")));
}

void BandRadiationView::drawCharts() {
    // The controls stay usable while no band is shown, before the first showBand and after clear;
    // a change then ends here.
    if (!radiation_) return;
    const design::BandRadiation& r = *radiation_;
    const design::Language language = ShownLanguage();
    // A key that matches no ground choice gives an empty ground name in the setting, and the
    // charts are still drawn.
    const std::optional<design::GroundChoice> ground = design::FindGroundChoice(ground_key_);
    const design::PatternSetting setting{band_.toStdString(), r.centre_mhz,
                                         ground ? design::GroundName(*ground, language) : "",
                                         tilt_degrees_};
    const auto plane = design::ElevationPlane(plane_->currentData().toInt());
    // The plane goes to the picture and also picks the cut, so the two must change together: a new
    // plane in the combo box needs its own cut here, or it would be drawn with the cut along the
    // wire.
    elevation_->setPicture(design::ElevationPicture(
        plane, plane == design::ElevationPlane::kAcrossWire ? r.across_wire_cut : r.along_wire_cut,
        r.figures, setting, language));
    // One reading of the spin box both selects the cut and tells the picture its angle, so the two
    // agree.
    const int take_off = take_off_->value();
    azimuth_->setPicture(design::AzimuthPicture(design::AzimuthCutAt(r, take_off), take_off,
                                                r.figures, setting, language));
}

// Resetting radiation_ keeps a later change of the controls from drawing the old band over the
// placeholder. The ground key and the tilt may stay as they are: drawCharts returns before it
// reads them, and the next showBand replaces them.
void BandRadiationView::clear(const QString& placeholder) {
    band_.clear();
    radiation_.reset();
    elevation_->clear(placeholder);
    azimuth_->clear(QString());
    figures_->clear();
}

// Gains and angles are joined into two separate lists that the reader pairs by position, so
// take_off_dbi must follow the order of kTakeOffElevations.
QStringList PatternFigureLines(const design::BandRadiation& radiation) {
    const design::PatternFigures& figures = radiation.figures;
    QStringList gains;
    for (const double gain : figures.take_off_dbi) gains << Number(design::kGainFigure, gain);
    QStringList angles;
    for (const int angle : design::kTakeOffElevations) angles << QString::number(angle);
    // Where a line has several values they go into a single arg call, which fills all places in
    // one pass; in chained calls, a percent sign followed by a digit in one value could be taken
    // for a place.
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

// The old column count is the index of the first new column: a table of 5 columns gets its new
// ones at 5 and 6. Each call appends two more, so it is meant to run once per table, after the
// band columns exist.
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
    // The samples pass through the same formatter as the real cells in RadiationCells, so the
    // widths follow the shown language. They must stay in column order behind the band row's own
    // samples.
    widest << Number(design::kRadiatedShareFigure, 1.0) << Number(design::kGainFigure, -99.9);
    FitBandTableWidth(table, widest);
    FitBandTableHeight(table);
}

// The order must match the headings set in AddRadiationColumns. The gain is taken at
// kBandTableElevation, the same constant that the heading prints.
QStringList RadiationCells(const design::BandRadiation& radiation) {
    return {Number(design::kRadiatedShareFigure, radiation.shares.radiated),
            Number(design::kGainFigure,
                   design::TakeOffGain(radiation.figures, design::kBandTableElevation))};
}

}  // namespace vantor::design_ui
