/*
 * Renders a PatternChart off screen and checks the pixels it paints. Helpers build constant-gain
 * cuts, turn them into elevation or azimuth pictures and paint the chart into an image. The tests
 * then ask the chart's own pointFor where a picture point lands and look for the curve's colour
 * there. Because pointFor answers for the widget's current size, the tests that look at pixels
 * call it only after Render has set that size.
 */
#include "pattern_chart.h"

#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace vantor::design_ui {
namespace {

// The curve's colour, as the chart draws it, near a point of the image.
bool InkNear(const QImage& image, QPointF at) {
    // A 5 by 5 pixel window absorbs the rounding of the point and the soft edges of the stroke.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx,
                           static_cast<int>(std::lround(at.y())) + dy);
            // Near the border part of the window falls outside the image, where pixelColor has no
            // valid pixel to read.
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            if (c.red() < 80 && c.blue() > 120) return true;  // the VSWR curve's blue
        }
    return false;
}

QImage Render(PatternChart& chart) {
    chart.resize(480, 420);
    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    return image;
}

// A cut with the same gain at every angle, last included: Round(5, 180, dbi) gives 37 points,
// while Round(5, 355, dbi) gives 72 and so does not repeat bearing 0 as 360.
std::vector<design::CutPoint> Round(double step, double last, double dbi) {
    std::vector<design::CutPoint> points;
    for (double angle = 0; angle <= last; angle += step) points.push_back({angle, dbi});
    return points;
}

const design::PatternSetting kForty{"40 m", 7.1, "average ground", 30};

design::PatternPicture Elevation(double dbi) {
    return design::ElevationPicture(design::ElevationPlane::kAcrossWire, Round(5, 180, dbi), {},
                                    kForty, design::Language::kEnglish);
}

design::PatternPicture Azimuth(double dbi) {
    return design::AzimuthPicture(Round(5, 355, dbi), 20, {}, kForty, design::Language::kEnglish);
}

}  // namespace

class PatternChartTest : public QObject {
    Q_OBJECT

  private slots:
    // The picture's units are square, y up, the origin under the title.
    void mapsThePictureOntoTheWidget() {
        PatternChart chart;
        chart.resize(480, 420);
        chart.setPicture(Azimuth(0));
        const QPointF centre = chart.pointFor({0, 0});
        const QPointF up = chart.pointFor({0, 1});
        const QPointF right = chart.pointFor({1, 0});
        QCOMPARE(up.x(), centre.x());
        QVERIFY(up.y() < centre.y());
        // One unit right spans as many pixels as one unit up, so circles stay round although the
        // widget is wider than it is high.
        QCOMPARE(right.x() - centre.x(), centre.y() - up.y());
        QCOMPARE(centre.x(), 240.0);
    }

    // The elevation cut stays over the ground line; the azimuth cut of a
    // round pattern is a whole circle; the same gain lies on the same ring
    // in both.
    void drawsTheCutWhereItBelongs() {
        PatternChart chart;
        chart.setPicture(Elevation(-5));
        QImage image = Render(chart);
        const double r = design::RadiusOfGain(-5);
        const QPointF centre = chart.pointFor({0, 0});
        for (double angle : {0.0, 45.0, 90.0, 135.0, 180.0})
            QVERIFY2(InkNear(image, chart.pointFor(design::HalfCirclePoint(angle, r))),
                     qPrintable(QString::number(angle)));
        // Widget y grows downwards, so these rows lie below the ground line; the 4 pixel margin
        // leaves room for the stroke's width where the curve meets the line at 0 and 180 degrees.
        for (int y = static_cast<int>(centre.y()) + 4; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(!(c.red() < 80 && c.blue() > 120), "curve below the ground line");
            }

        chart.setPicture(Azimuth(-5));
        image = Render(chart);
        // 357.5 lies between the last sample, 355, and the first, 0, so it is found only if the
        // chart closes the curve.
        for (double bearing : {0.0, 90.0, 180.0, 270.0, 357.5})
            QVERIFY2(InkNear(image, chart.pointFor(design::CompassPoint(bearing, r))),
                     qPrintable(QString::number(bearing)));
    }

    // However strong the pattern, the ring labels stay clear of the curve.
    void keepsTheRingLabelsClearOfTheCurve() {
        // 9.5 and -29 dBi put the curve just beside the +10 and -30 rings, where it comes closest
        // to their labels.
        for (const design::PatternPicture& picture :
             {Azimuth(9.5), Azimuth(-29), Elevation(9.5), Elevation(-29)}) {
            PatternChart chart;
            chart.setPicture(picture);
            const QImage image = Render(chart);
            for (const char* ring : {"-30", "-20", "-10", "0", "+10", "dBi:"}) {
                const auto label =
                    std::find_if(picture.labels.begin(), picture.labels.end(),
                                 [&](const design::PictureText& t) { return t.text == ring; });
                // QVERIFY leaves the test on failure, so the end iterator is not dereferenced
                // below.
                QVERIFY(label != picture.labels.end());
                const QPointF at = chart.pointFor(label->at);
                // Five windows, 4 pixels apart and each reaching 2 to either side, cover the
                // label's middle from -10 to +10 without a gap.
                for (int dx = -8; dx <= 8; dx += 4)
                    QVERIFY2(!InkNear(image, at + QPointF(dx, 0)), ring);
            }
        }
    }

    void showsThePlaceholderWithoutACut() {
        PatternChart chart;
        chart.clear("No pattern yet");
        const QImage image = Render(chart);
        bool ink = false;
        // The corner pixel stands for the background; the first pixel that differs ends both
        // loops.
        for (int y = 0; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixelColor(x, y) != image.pixelColor(0, 0);
        QVERIFY(ink);
    }
};

}  // namespace vantor::design_ui

// This defines main, so it stands outside the namespace; the moc include follows because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(vantor::design_ui::PatternChartTest)
#include "pattern_chart_test.moc"
