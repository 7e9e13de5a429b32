/*
 * Draws VSWR and power shares over frequency in two stacked panels with a common horizontal axis.
 * setPoints and clear replace the stored data and request a repaint; paintEvent then works out the
 * whole layout and both scales afresh from that data, the font and the widget's size. It paints
 * from back to front: bands, grid and numbers, limit lines, curves, names. The points must be in
 * ascending frequency, because the first and last of them set the ends of the axis.
 */
#include "swr_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "vantor/design/curve_style.h"
#include "vantor/design/swr_plot.h"

namespace vantor::design_ui {
namespace {

QColor Colour(const design::CurveStyle& style) {
    return {style.colour.Red(), style.colour.Green(), style.colour.Blue()};
}

QPen Pen(const design::CurveStyle& style) {
    return QPen(Colour(style), style.width, style.dashed ? Qt::DashLine : Qt::SolidLine);
}

// An interpolated stretch: the curve's colour, faded, in short dashes.
QPen PreviewPen(const design::CurveStyle& style) {
    QColor faded = Colour(style);
    faded.setAlpha(110);
    QPen pen(faded, style.width, Qt::CustomDashLine);
    // Qt counts dash lengths in pen widths, so a pen 2 wide draws 6 on and 6 off.
    pen.setDashPattern({3, 3});
    return pen;
}

const QColor kVswrColour = Colour(design::kVswrCurveStyle);
const QColor kShareColour = Colour(design::kShareCurveStyle);
const QColor kBandShade(design::kBandShade.Red(), design::kBandShade.Green(),
                        design::kBandShade.Blue());

// Round steps for the frequency axis: 1, 2 or 5 times a power of ten.
double FrequencyStep(double span, int most_ticks) {
    // The step is the first round value not below span / most_ticks, which keeps the number of
    // intervals within the limit. A span of 1 MHz with 8 ticks gives 0.125, so 0.1 is too small
    // and 0.2 is taken. The span must be above zero for the logarithm.
    const double rough = span / std::max(1, most_ticks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) return factor * power;
    // Reached only if rounding in the logarithm or the power leaves the largest factor just short.
    return 10 * power;
}

QString Number(double value) {
    // Whole values drop the decimal: 7 prints as "7", 7.5 as "7.5".
    return QString::number(value, 'f', value == std::round(value) ? 0 : 1);
}

// The panels' left edge leaves room for the share axis's widest number.
int PanelLeft(const QFontMetrics& metrics) {
    // Axis numbers end 6 pixels before the panel, so the widest one starts 8 pixels from the
    // widget's edge.
    return metrics.horizontalAdvance(QStringLiteral("100 %")) + 14;
}

}  // namespace

SwrChart::SwrChart(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    // paintEvent does not clear the widget; it relies on this fill for its background.
    setAutoFillBackground(true);
}

void SwrChart::setPoints(std::vector<ChartPoint> points, QString caption,
                         std::vector<design::AmateurBand> bands) {
    // The placeholder is left alone, so it shows again if fewer than two points arrive.
    points_ = std::move(points);
    bands_ = std::move(bands);
    caption_ = std::move(caption);
    update();
}

void SwrChart::clear(QString placeholder) {
    // Emptying the points is what makes paintEvent show the placeholder instead of the panels.
    points_.clear();
    bands_.clear();
    caption_.clear();
    placeholder_ = std::move(placeholder);
    update();
}

bool SwrChart::hasBudget() const {
    // A negative share means that the point has none. One point with a radiated share is enough to
    // switch the lower panel to its three-part key.
    return std::any_of(points_.begin(), points_.end(),
                       [](const ChartPoint& point) { return point.radiated_share >= 0; });
}

double SwrChart::vswrTop() const {
    // The same axis as the command line's plot.
    double largest = 1;
    // Starting from 1, the lowest possible VSWR, gives an empty list a defined result. With
    // `largest` as first argument, std::max also passes over a NaN.
    for (const ChartPoint& point : points_) largest = std::max(largest, point.vswr);
    return design::PlotTop(largest);
}

QRect SwrChart::captionRect() const {
    const QFontMetrics metrics(font());
    const int left = PanelLeft(metrics);
    // The right margin of 16 is the one paintEvent gives the panels; the two must change together.
    // The lower limit keeps the wrapping width positive in a very narrow widget.
    const QRect room(left, 2, std::max(1, width() - 16 - left), height());
    const int lines =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, caption_).height();
    // At least one line is reserved, so an empty caption does not move the panels up against the
    // edge.
    return {room.topLeft(), QSize(room.width(), std::max(metrics.height(), lines))};
}

QSize SwrChart::minimumSizeHint() const { return {360, 260}; }
QSize SwrChart::sizeHint() const { return {640, 420}; }

void SwrChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = palette().color(QPalette::Mid);

    // One point gives no frequency span, and x_of divides by that span.
    if (points_.size() < 2) {
        painter.setPen(text);
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         placeholder_);
        return;
    }

    // Panels: VSWR takes two thirds of the height, the share the rest.
    const QRect caption = captionRect();
    const int left = caption.left();
    const int right = width() - 16;
    const int top = caption.bottom() + 9;
    // Leaves room for two rows of text. With a height of 420 and lines of 16, the panels end at
    // 378, the frequency numbers fill 381 to 397 and the axis name 400 to 416.
    const int bottom = height() - 2 * line - 10;
    const int gap = line + 6;
    const int vswr_bottom = top + (bottom - top - gap) * 2 / 3;
    const QRect vswr_box(QPoint(left, top), QPoint(right, vswr_bottom));
    const QRect share_box(QPoint(left, vswr_bottom + gap), QPoint(right, bottom));

    const double f_low = points_.front().frequency_mhz;
    const double f_high = points_.back().frequency_mhz;
    const double v_top = vswrTop();
    const auto x_of = [&](double f) {
        return vswr_box.left() + (f - f_low) / (f_high - f_low) * vswr_box.width();
    };
    const auto vswr_y = [&](double v) {
        // An infinite or NaN VSWR is drawn at the top edge rather than passed on as a coordinate.
        // With a top of 5, a VSWR of 2 lies a quarter of the way up.
        const double clamped = std::isfinite(v) ? std::clamp(v, 1.0, v_top) : v_top;
        return vswr_box.bottom() - (clamped - 1) / (v_top - 1) * vswr_box.height();
    };
    const auto share_y = [&](double share) {
        return share_box.bottom() - std::clamp(share, 0.0, 1.0) * share_box.height();
    };

    // The bands first, so that the grid and the curves are drawn over them.
    // A narrow band (30 m is 50 kHz) keeps a few pixels, so that it shows.
    constexpr double kNarrowestBand = 3;
    for (const design::AmateurBand& band : bands_) {
        // Only the part of a band inside the plotted range is shaded; a band wholly outside it
        // ends up with low >= high and is skipped.
        const double low = std::max(band.low_mhz, f_low);
        const double high = std::min(band.high_mhz, f_high);
        if (!(low < high)) continue;
        const double middle = (x_of(low) + x_of(high)) / 2;
        // Widening goes evenly to both sides of the middle, then is cut at the panel's edges. A
        // 0.05 MHz band in a 25 MHz range on 500 pixels is 1 pixel wide and is drawn as 3.
        const double half = std::max(kNarrowestBand, x_of(high) - x_of(low)) / 2;
        const double from = std::max(middle - half, double(vswr_box.left()));
        const double to = std::min(middle + half, double(vswr_box.right()));
        for (const QRect& box : {vswr_box, share_box})
            painter.fillRect(QRectF(QPointF(from, box.top()), QPointF(to, box.bottom())),
                             kBandShade);
    }

    // Caption, grids, axes' numbers.
    painter.setPen(text);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption_);
    painter.setPen(QPen(grid, 1, Qt::DotLine));
    // Allows one tick per 70 pixels of width, and at least two, so that neighbouring numbers stay
    // apart.
    const double step = FrequencyStep(f_high - f_low, std::max(2, vswr_box.width() / 70));
    // Starts at the first multiple of the step inside the range. The small tolerance keeps a last
    // tick that repeated addition has pushed just past f_high.
    for (double f = std::ceil(f_low / step) * step; f <= f_high + step * 1e-9; f += step) {
        const double x = x_of(f);
        // Set again on each pass, because drawing the number below changes the pen.
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, vswr_box.top()), QPointF(x, vswr_box.bottom()));
        painter.drawLine(QPointF(x, share_box.top()), QPointF(x, share_box.bottom()));
        painter.setPen(text);
        painter.drawText(QRectF(x - 40, share_box.bottom() + 3, 80, line), Qt::AlignHCenter,
                         Number(f));
    }
    painter.drawText(QRect(left, height() - line - 4, right - left, line), Qt::AlignHCenter,
                     tr("Frequency (MHz)"));
    for (int v = 1; v <= int(v_top); ++v) {
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        painter.drawLine(QPointF(vswr_box.left(), vswr_y(v)), QPointF(vswr_box.right(), vswr_y(v)));
        painter.setPen(text);
        painter.drawText(QRectF(0, vswr_y(v) - line / 2.0, left - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    for (int percent = 0; percent <= 100; percent += 50) {
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        painter.drawLine(QPointF(share_box.left(), share_y(percent / 100.0)),
                         QPointF(share_box.right(), share_y(percent / 100.0)));
        painter.setPen(text);
        painter.drawText(QRectF(0, share_y(percent / 100.0) - line / 2.0, left - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
    }
    painter.setPen(QPen(text, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(vswr_box);
    painter.drawRect(share_box);

    // The 2:1 and 3:1 lines.
    for (const auto& [level, style] :
         {std::pair{2.0, design::kTwoToOneStyle}, std::pair{3.0, design::kThreeToOneStyle}}) {
        painter.setPen(Pen(style));
        painter.drawLine(QPointF(vswr_box.left(), vswr_y(level)),
                         QPointF(vswr_box.right(), vswr_y(level)));
        painter.drawText(QRectF(vswr_box.right() - 40, vswr_y(level) - line, 36, line),
                         Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1:1").arg(int(level)));
    }

    // The curves, clipped to their panels: solved stretches in the curve's
    // style, interpolated ones as a preview.
    struct Paths {
        // Kept apart because one QPainterPath is stroked with one pen, and the two kinds of
        // stretch need different ones.
        QPainterPath solved;
        QPainterPath preview;
    };
    Paths vswr_paths;
    Paths share_paths;
    Paths radiated_paths;
    Paths ground_paths;
    const auto add = [](Paths& paths, QPointF from, QPointF to, bool preview) {
        QPainterPath& path = preview ? paths.preview : paths.solved;
        // Starts a new piece only after a gap. Adjoining stretches stay one line, so joins are
        // clean and the dashes run on instead of restarting at each point.
        if (path.isEmpty() || path.currentPosition() != from) path.moveTo(from);
        path.lineTo(to);
    };
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const ChartPoint& a = points_[i - 1];
        const ChartPoint& b = points_[i];
        // One interpolated end is enough to make the stretch a preview; a solved stretch has two
        // solved ends.
        const bool preview = a.interpolated || b.interpolated;
        add(vswr_paths, {x_of(a.frequency_mhz), vswr_y(a.vswr)},
            {x_of(b.frequency_mhz), vswr_y(b.vswr)}, preview);
        for (const auto& [paths, share] : {std::pair{&share_paths, &ChartPoint::resistor_share},
                                           std::pair{&radiated_paths, &ChartPoint::radiated_share},
                                           std::pair{&ground_paths, &ChartPoint::ground_share}}) {
            // A share missing at either end leaves a gap in that curve only, and keeps its
            // negative marker from being clamped and drawn as zero.
            if (a.*share >= 0 && b.*share >= 0)
                add(*paths, {x_of(a.frequency_mhz), share_y(a.*share)},
                    {x_of(b.frequency_mhz), share_y(b.*share)}, preview);
        }
    }
    for (const auto& [paths, box, style] :
         {std::tuple{&vswr_paths, vswr_box, design::kVswrCurveStyle},
          std::tuple{&share_paths, share_box, design::kShareCurveStyle},
          std::tuple{&radiated_paths, share_box, design::kRadiatedCurveStyle},
          std::tuple{&ground_paths, share_box, design::kGroundCurveStyle}}) {
        // Restoring afterwards removes the clip. Otherwise the share panel's clip, set last, would
        // hide the VSWR name drawn below.
        painter.save();
        painter.setClipRect(box);
        painter.setPen(Pen(style));
        painter.drawPath(paths->solved);
        painter.setPen(PreviewPen(style));
        painter.drawPath(paths->preview);
        painter.restore();
    }

    // Panel names, inside the top-left corners.
    painter.setPen(kVswrColour);
    painter.drawText(vswr_box.adjusted(6, 2, -6, -2), Qt::AlignLeft | Qt::AlignTop, tr("VSWR"));
    const QRect share_name = share_box.adjusted(6, 2, -6, -2);
    if (!hasBudget()) {
        painter.setPen(kShareColour);
        painter.drawText(share_name, Qt::AlignLeft | Qt::AlignTop,
                         tr("Share of the power in the resistor"));
        return;
    }
    // With the budget, the panel's name is its key: each share in its
    // curve's colour.
    int x = share_name.left();
    for (const auto& [name, style] :
         {std::pair{tr("Radiated"), design::kRadiatedCurveStyle},
          std::pair{tr("Resistor"), design::kShareCurveStyle},
          std::pair{tr("Ground and wire"), design::kGroundCurveStyle}}) {
        painter.setPen(Colour(style));
        painter.drawText(QRect(x, share_name.top(), share_name.right() - x, line),
                         Qt::AlignLeft | Qt::AlignTop, name);
        // The next name starts after this one's width and three spaces, measured in the widget's
        // font, so translated names of other lengths do not overlap.
        x += metrics.horizontalAdvance(name) + metrics.horizontalAdvance(QStringLiteral("   "));
    }
}

}  // namespace vantor::design_ui
