#include "pattern_chart.h"

#include <QImage>
#include <QtTest>
#include <cmath>

namespace vantor::design_ui {
namespace {

// The curve's colour, as the chart draws it, near a point of the image.
bool InkNear(const QImage& image, QPointF at) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx,
                           static_cast<int>(std::lround(at.y())) + dy);
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            if (c.red() < 80 && c.blue() > 120) return true;  // the VSWR curve's blue
        }
    return false;
}

QImage Render(PatternChart& chart) {
    chart.resize(400, 320);
    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    return image;
}

std::vector<design::CutPoint> Round(double step, double last, double dbi) {
    std::vector<design::CutPoint> points;
    for (double angle = 0; angle <= last; angle += step) points.push_back({angle, dbi});
    return points;
}

}  // namespace

class PatternChartTest : public QObject {
    Q_OBJECT

  private slots:
    // Rings from the peak rounded up; 40 dB under it is the centre.
    void placesGainsOnTheRings() {
        PatternChart chart;
        chart.resize(400, 320);
        chart.setCut(PatternChart::Cut::kElevation, {{0, -12.0}, {20, -2.3}, {90, -30.0}}, "7.1");
        QCOMPARE(chart.outerRingDbi(), 0.0);
        const QPointF centre = chart.pointFor(0, -40.0);
        QCOMPARE(chart.pointFor(45, -55.0), centre);
        const QPointF up = chart.pointFor(90, 0.0);
        QVERIFY(std::abs(up.x() - centre.x()) < 1e-9);
        QVERIFY(up.y() < centre.y());
        const QPointF ahead = chart.pointFor(0, -20.0);
        QVERIFY(std::abs((ahead.x() - centre.x()) - (centre.y() - up.y()) / 2) < 1e-9);
        chart.setCut(PatternChart::Cut::kElevation, {{0, 6.1}}, "");
        QCOMPARE(chart.outerRingDbi(), 10.0);
    }

    // The elevation cut stays over the ground line; the azimuth cut of a
    // round pattern is a whole circle.
    void drawsTheCutWhereItBelongs() {
        PatternChart chart;
        chart.setCut(PatternChart::Cut::kElevation, Round(5, 180, -5.0), "elevation");
        QImage image = Render(chart);
        const QPointF centre = chart.pointFor(0, -100);
        for (double angle : {0.0, 45.0, 90.0, 135.0, 180.0})
            QVERIFY2(InkNear(image, chart.pointFor(angle, -5.0)),
                     qPrintable(QString::number(angle)));
        for (int y = static_cast<int>(centre.y()) + 4; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(!(c.red() < 80 && c.blue() > 120), "curve below the ground line");
            }

        chart.setCut(PatternChart::Cut::kAzimuth, Round(5, 355, -5.0), "azimuth");
        image = Render(chart);
        for (double angle : {0.0, 90.0, 180.0, 270.0, 357.5})
            QVERIFY2(InkNear(image, chart.pointFor(angle, -5.0)),
                     qPrintable(QString::number(angle)));
    }

    void showsThePlaceholderWithoutACut() {
        PatternChart chart;
        chart.clear("No pattern yet");
        const QImage image = Render(chart);
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixelColor(x, y) != image.pixelColor(0, 0);
        QVERIFY(ink);
    }
};

}  // namespace vantor::design_ui

QTEST_MAIN(vantor::design_ui::PatternChartTest)
#include "pattern_chart_test.moc"
