// A radiation pattern's cut as a polar chart: the elevation cut as a half
// circle over the ground line, or the azimuth cut as a whole circle seen
// from above. Gains in dBi on rings 10 dB apart.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

#include "vantor/design/pattern_figures.h"

namespace vantor::design_ui {

class PatternChart : public QWidget {
    Q_OBJECT

  public:
    enum class Cut {
        kElevation,  // angles 0 to 180: the horizon ahead, the zenith, the horizon behind
        kAzimuth,    // angles 0 to 360 counter-clockwise from the tall mast's side
    };

    explicit PatternChart(QWidget* parent = nullptr);

    void setCut(Cut cut, std::vector<design::CutPoint> points, QString caption);
    void clear(QString placeholder);

    Cut cut() const { return cut_; }
    const std::vector<design::CutPoint>& points() const { return points_; }
    const QString& caption() const { return caption_; }

    // The outer ring's gain, dBi: the peak rounded up to a multiple of 10.
    double outerRingDbi() const;
    // Where the chart puts a gain toward an angle of the cut, in widget
    // coordinates; gains more than 40 dB under the outer ring sit at
    // the centre.
    QPointF pointFor(double angle_deg, double gain_dbi) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointF centre() const;
    double radius() const;

    Cut cut_ = Cut::kElevation;
    std::vector<design::CutPoint> points_;
    QString caption_;
    QString placeholder_;
};

}  // namespace vantor::design_ui
