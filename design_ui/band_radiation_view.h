// How one amateur band radiates, for the band chosen in the window's band
// table: an elevation cut (across the wire or along it, as chosen) over the
// azimuth cut at the take-off angle chosen, as polar charts on one scale
// for every band, with the figures hams weigh a pattern by beside them; and
// the band table's columns of radiated share and gain.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "vantor/design/band_radiation.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace vantor::design_ui {

class PatternChart;

class BandRadiationView : public QWidget {
    Q_OBJECT

  public:
    explicit BandRadiationView(QWidget* parent = nullptr);

    // `band`: the band's name as the table writes it ("40 m (part)"); the
    // ground (its --ground key) and the tilt the check was run with.
    void showBand(const QString& band, const design::BandRadiation& radiation,
                  const std::string& ground_key, int tilt_degrees);
    void clear(const QString& placeholder);

    const QString& bandShown() const { return band_; }

  private:
    // The charts again, for the plane and take-off angle chosen.
    void drawCharts();

    QString band_;
    std::optional<design::BandRadiation> radiation_;
    std::string ground_key_;
    int tilt_degrees_ = 0;
    QComboBox* plane_;
    QSpinBox* take_off_;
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
