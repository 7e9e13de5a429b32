// How one amateur band radiates, for the band chosen in the window's band
// table: its elevation and azimuth cuts side by side as polar charts, with
// the figures hams weigh a pattern by beside them; and the band table's
// columns of radiated share and gain.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "vantor/design/band_radiation.h"

class QLabel;
class QTableWidget;

namespace vantor::design_ui {

class PatternChart;

class BandRadiationView : public QWidget {
    Q_OBJECT

  public:
    explicit BandRadiationView(QWidget* parent = nullptr);

    // `band`: the band's name as the table writes it ("40 m (part)").
    void showBand(const QString& band, const design::BandRadiation& radiation);
    void clear(const QString& placeholder);

    const QString& bandShown() const { return band_; }

  private:
    QString band_;
    PatternChart* elevation_;
    PatternChart* azimuth_;
    QLabel* figures_;
};

// The lines beside the charts: the peak with its direction, the take-off
// gains, the front-to-side ratio and where the power goes at the centre.
QStringList PatternFigureLines(const design::BandRadiation& radiation);

// Appends the band table's columns for the radiation, after BandTable's:
// the radiated share and the gain at design::kBandTableElevation, both at the band's centre.
void AddRadiationColumns(QTableWidget* table);

// The cells of those columns for one band.
QStringList RadiationCells(const design::BandRadiation& radiation);

}  // namespace vantor::design_ui
