// The VSWR over the range, with the 2:1 and 3:1 lines, and the resistor's
// share of the power beneath it on the same frequency axis.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "vantor/design/bands.h"

namespace vantor::design_ui {

// One frequency of the curves.
struct ChartPoint {
    double frequency_mhz;
    double vswr;                // may be infinite: drawn at the top
    double resistor_share;      // 0 to 1; below 0 when unknown (left out)
    bool interpolated = false;  // not solved yet: a stretch touching it is drawn as a preview
    // Where the rest of the power goes, 0 to 1; below 0 when unknown (a
    // check without patterns): the share panel then shows the resistor alone.
    double radiated_share = -1;
    double ground_share = -1;  // in the ground and the wire
};

// Two panels sharing one frequency axis: above, the VSWR from 1 up to the
// top that the command line's plot takes (4 to 10), with dashed lines at 2
// and 3; below, the resistor's share from 0 to 100 %, with the radiated and
// the ground and wire shares when the points carry them (the three add up
// to 100 %). Behind the curves
// in both panels, the amateur bands given are shaded over their parts
// inside the range. A stretch between two
// points of which one is interpolated is drawn dashed and lighter, until the
// solved points replace it. Draws with the
// widget's own fonts and palette at the screen's density; an empty chart
// shows `placeholder` instead.
class SwrChart : public QWidget {
    Q_OBJECT

  public:
    explicit SwrChart(QWidget* parent = nullptr);

    // `bands`: the band parts to shade (StudyBands, or a study figures'
    // bands); a part reaching beyond the points is shaded up to their end.
    void setPoints(std::vector<ChartPoint> points, QString caption,
                   std::vector<design::AmateurBand> bands = {});
    void clear(QString placeholder);

    const std::vector<ChartPoint>& points() const { return points_; }
    const std::vector<design::AmateurBand>& bands() const { return bands_; }
    const QString& caption() const { return caption_; }
    // Where the caption goes at the chart's width: over the panels, on as
    // many lines as it takes.
    QRect captionRect() const;
    // Whether the points carry the radiated and ground shares.
    bool hasBudget() const;
    // The top of the VSWR axis for the points shown.
    double vswrTop() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ChartPoint> points_;
    std::vector<design::AmateurBand> bands_;
    QString caption_;
    QString placeholder_;
};

}  // namespace vantor::design_ui
