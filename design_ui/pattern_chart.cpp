#include "pattern_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "vantor/design/curve_style.h"

namespace vantor::design_ui {
namespace {

constexpr int kSpokeStepDeg = 30;
constexpr int kMargin = 8;

QColor CurveColour() {
    const design::CurveStyle& style = design::kVswrCurveStyle;
    return {style.colour.Red(), style.colour.Green(), style.colour.Blue()};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

PatternChart::PatternChart(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void PatternChart::setCut(Cut cut, std::vector<design::CutPoint> points, QString caption) {
    cut_ = cut;
    points_ = std::move(points);
    caption_ = std::move(caption);
    update();
}

void PatternChart::clear(QString placeholder) {
    points_.clear();
    caption_.clear();
    placeholder_ = std::move(placeholder);
    update();
}

double PatternChart::outerRingDbi() const { return design::PatternOuterRing(points_); }

QPointF PatternChart::centre() const {
    // Under the caption: the ground line of the elevation cut, the middle of
    // the azimuth's circle, one radius down.
    const QFontMetrics metrics(font());
    return {width() / 2.0, kMargin + 2.0 * metrics.height() + radius()};
}

double PatternChart::radius() const {
    const QFontMetrics metrics(font());
    const double top = kMargin + 2.0 * metrics.height();
    const double across = (width() - 2.0 * kMargin - 2.0 * metrics.horizontalAdvance("180")) / 2;
    // The elevation cut needs its radius once over the ground line (and a
    // line of labels under it); the azimuth cut twice.
    const double down = cut_ == Cut::kElevation ? height() - top - kMargin - metrics.height()
                                                : (height() - top - kMargin - metrics.height()) / 2;
    return std::max(10.0, std::min(across, down));
}

QPointF PatternChart::pointFor(double angle_deg, double gain_dbi) const {
    const double fraction = std::clamp(
        (gain_dbi - (outerRingDbi() - design::kPatternRangeDb)) / design::kPatternRangeDb, 0.0,
        1.0);
    const double r = fraction * radius();
    const QPointF c = centre();
    return {c.x() + r * std::cos(Radians(angle_deg)), c.y() - r * std::sin(Radians(angle_deg))};
}

QSize PatternChart::minimumSizeHint() const { return {240, 200}; }
QSize PatternChart::sizeHint() const { return {360, 300}; }

void PatternChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QFontMetrics metrics(font());
    if (points_.empty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, placeholder_);
        return;
    }
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QRect(kMargin, kMargin, width() - 2 * kMargin, metrics.height()),
                     Qt::AlignLeft, caption_);

    // Rings every 10 dB, spokes every 30 degrees, over the half or the whole circle.
    const QPointF c = centre();
    const double r = radius();
    const double span = cut_ == Cut::kElevation ? 180.0 : 360.0;
    QPen grid(colours.color(QPalette::Mid), 1, Qt::DotLine);
    painter.setPen(grid);
    const double outer = outerRingDbi();
    for (double ring = outer; ring > outer - design::kPatternRangeDb;
         ring -= design::kPatternRingStepDb) {
        const double ring_r =
            (ring - (outer - design::kPatternRangeDb)) / design::kPatternRangeDb * r;
        const QRectF box(c.x() - ring_r, c.y() - ring_r, 2 * ring_r, 2 * ring_r);
        painter.drawArc(box, 0, static_cast<int>(span * 16));
        painter.setPen(colours.color(QPalette::Text));
        // Inside the ring, beside the upright spoke and under its label.
        painter.drawText(QPointF(c.x() + 3, c.y() - ring_r + metrics.ascent()),
                         QString::number(ring));
        painter.setPen(grid);
    }
    for (int angle = 0; angle < (cut_ == Cut::kElevation ? 181 : 360); angle += kSpokeStepDeg) {
        painter.drawLine(c, pointFor(angle, outer));
        const QPointF label = pointFor(angle, outer);
        const QString text = QString::number(angle);
        const double dx = std::cos(Radians(angle));
        const double dy = -std::sin(Radians(angle));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QPointF(label.x() + dx * 4 -
                                     (dx < -0.1             ? metrics.horizontalAdvance(text)
                                      : std::abs(dx) <= 0.1 ? metrics.horizontalAdvance(text) / 2.0
                                                            : 0),
                                 label.y() + dy * 4 + (dy > 0.1 ? metrics.ascent() : 0)),
                         text);
        painter.setPen(grid);
    }

    // The cut, closed for the azimuth's whole circle.
    QPainterPath path;
    path.moveTo(pointFor(points_.front().angle_deg, points_.front().gain_dbi));
    for (std::size_t i = 1; i < points_.size(); ++i)
        path.lineTo(pointFor(points_[i].angle_deg, points_[i].gain_dbi));
    if (cut_ == Cut::kAzimuth) path.closeSubpath();
    painter.setPen(QPen(CurveColour(), 2));
    painter.drawPath(path);
}

}  // namespace vantor::design_ui
