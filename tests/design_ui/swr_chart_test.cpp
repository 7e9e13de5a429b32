// The chart draws a stretch touching an interpolated point as a preview
// (lighter, dashed), and a solved one in the curve's own colour; the bands
// are shaded behind the curves, never beyond the range.
#include "swr_chart.h"

#include <QImage>
#include <QtTest>
#include <cmath>

#include "vantor/design/curve_style.h"

namespace {

using vantor::design_ui::ChartPoint;
using vantor::design_ui::SwrChart;

// 81 points over 7.1 to 35.5 MHz on a flat VSWR of 1.5, the points from
// `first` to `last` marked interpolated.
std::vector<ChartPoint> FlatCurve(int first, int last) {
    std::vector<ChartPoint> points;
    for (int i = 0; i <= 80; ++i)
        points.push_back({7.1 + 0.355 * i, 1.5, 0.5, i >= first && i <= last});
    return points;
}

// Pixels within a few steps of the VSWR curve's colour in the columns
// from `from` to `to` (fractions of the width).
int CurvePixels(const QImage& image, double from, double to) {
    const QColor curve(vantor::design::kVswrCurveStyle.colour.Red(),
                       vantor::design::kVswrCurveStyle.colour.Green(),
                       vantor::design::kVswrCurveStyle.colour.Blue());
    int count = 0;
    for (int x = int(from * image.width()); x < int(to * image.width()); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - curve.red()) + std::abs(pixel.green() - curve.green()) +
                    std::abs(pixel.blue() - curve.blue()) <
                40)
                ++count;
        }
    return count;
}

// Pixels where blue leads red by 30 or more (the VSWR curve, whole or
// faded; the grid is grey, the 2:1 and 3:1 lines are not blue).
int BluishPixels(const QImage& image, double from, double to) {
    int count = 0;
    for (int x = int(from * image.width()); x < int(to * image.width()); ++x)
        for (int y = 0; y < image.height(); ++y)
            count += image.pixelColor(x, y).blue() - image.pixelColor(x, y).red() >= 30;
    return count;
}

QImage Drawn(std::vector<ChartPoint> points, std::vector<vantor::design::AmateurBand> bands = {}) {
    SwrChart chart;
    chart.resize(640, 420);
    chart.setPoints(std::move(points), QStringLiteral("Vantor pour 7.100 Mhz"), std::move(bands));
    return chart.grab().toImage();
}

// Pixels within a few steps of a curve style's colour over the whole image.
int StylePixels(const QImage& image, const vantor::design::CurveStyle& style) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - style.colour.Red()) +
                         std::abs(pixel.green() - style.colour.Green()) +
                         std::abs(pixel.blue() - style.colour.Blue()) <
                     40;
        }
    return count;
}

// Pixels of exactly the bands' shade in the columns from `from` to `to`.
int ShadedPixels(const QImage& image, double from, double to) {
    const QColor shade(vantor::design::kBandShade.Red(), vantor::design::kBandShade.Green(),
                       vantor::design::kBandShade.Blue());
    int count = 0;
    for (int x = int(from * image.width()); x < int(to * image.width()); ++x)
        for (int y = 0; y < image.height(); ++y) count += image.pixelColor(x, y) == shade;
    return count;
}

}  // namespace

class SwrChartTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsTheInterpolatedStretchAsAPreview() {
        const QImage solved = Drawn(FlatCurve(-1, -1));
        const QImage preview = Drawn(FlatCurve(20, 60));
        // The middle of the range lies in the interpolated stretch: no
        // pixel there has the curve's own colour.
        QVERIFY(CurvePixels(solved, 0.45, 0.55) > 20);
        QCOMPARE(CurvePixels(preview, 0.45, 0.55), 0);
        // But it is drawn there, faded.
        QVERIFY(BluishPixels(preview, 0.45, 0.55) > 10);
        // Near the low end the points are solved: drawn as before.
        QCOMPARE(CurvePixels(preview, 0.12, 0.18), CurvePixels(solved, 0.12, 0.18));
    }

    // With the budget, the share panel draws the radiated and the ground
    // and wire shares beside the resistor's; without it, the resistor's alone.
    void drawsTheBudgetWhenThePointsCarryIt() {
        std::vector<ChartPoint> budget = FlatCurve(-1, -1);
        for (ChartPoint& point : budget) {
            point.radiated_share = 0.2;
            point.ground_share = 0.3;
        }
        const QImage with = Drawn(budget);
        const QImage without = Drawn(FlatCurve(-1, -1));
        QCOMPARE(StylePixels(without, vantor::design::kRadiatedCurveStyle), 0);
        QVERIFY(StylePixels(with, vantor::design::kRadiatedCurveStyle) > 400);
        QVERIFY(StylePixels(with, vantor::design::kGroundCurveStyle) > 200);
        QVERIFY(StylePixels(with, vantor::design::kShareCurveStyle) > 400);
    }

    // 10 m (28 to 29.7 MHz) lies about three quarters along the axis; above
    // it, up to 35.5 MHz, no band. A band reaching below F is shaded from
    // the panels' edge on, not in the margin with the axis's numbers.
    void shadesTheBandsInsideTheRangeOnly() {
        const QImage plain = Drawn(FlatCurve(-1, -1));
        const QImage shaded =
            Drawn(FlatCurve(-1, -1), {{"40 m", 6.9, 7.3, true}, {"10 m", 28.0, 29.7}});
        QCOMPARE(ShadedPixels(plain, 0, 1), 0);
        // In both panels: over most of the height.
        QVERIFY(ShadedPixels(shaded, 0.76, 0.77) > 6 * 200);
        QCOMPARE(ShadedPixels(shaded, 0.85, 0.95), 0);
        QCOMPARE(ShadedPixels(shaded, 0, 0.05), 0);
        // The curve is drawn over the shade.
        QVERIFY(CurvePixels(shaded, 0.76, 0.77) > 0);
        QCOMPARE(CurvePixels(shaded, 0.76, 0.77), CurvePixels(plain, 0.76, 0.77));
    }
};

QTEST_MAIN(SwrChartTest)
#include "swr_chart_test.moc"
