/*
 * Paints a pattern picture at one uniform scale around one origin, both worked out afresh from the
 * widget's size, its font and the picture's texts, so a resize leaves no stored layout to update.
 * setPicture and clear only replace the state and ask for a repaint; paintEvent then shows the
 * placeholder when the curve is empty, and otherwise the texts, the grid, the labels, the curve
 * and its marks, in that order. linesHeight must wrap text with the same width and flags as
 * paintEvent, because the scale reserves exactly the room it measures.
 */
#include "pattern_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "vantor/design/curve_style.h"

namespace vantor::design_ui {
namespace {

// In pixels, on every side; the measuring of texts, the scale, the origin and the painting all
// count on the same value.
constexpr int kMargin = 6;

QColor CurveColour() {
    const design::CurveStyle& style = design::kVswrCurveStyle;
    return {style.colour.Red(), style.colour.Green(), style.colour.Blue()};
}

// A label's box, its anchor on the point and its middle on the point's height.
QRectF LabelBox(const QFontMetrics& metrics, QPointF at, const QString& text,
                design::PictureText::Anchor anchor) {
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.height();
    // For a text 40 pixels wide at x = 100, kLeft gives 100 to 140, kRight 60 to 100, and the
    // remaining case 80 to 120.
    const double left = anchor == design::PictureText::Anchor::kLeft    ? at.x()
                        : anchor == design::PictureText::Anchor::kRight ? at.x() - w
                                                                        : at.x() - w / 2;
    return {left, at.y() - h / 2, w, h};
}

}  // namespace

PatternChart::PatternChart(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void PatternChart::setPicture(design::PatternPicture picture) {
    picture_ = std::move(picture);
    update();
}

void PatternChart::clear(QString placeholder) {
    // Without a curve empty() is true, which is what makes paintEvent draw the placeholder.
    picture_ = {};
    placeholder_ = std::move(placeholder);
    update();
}

double PatternChart::linesHeight(const std::vector<std::string>& lines) const {
    const QFontMetrics metrics(font());
    // The box is 10000 pixels tall so that only the width limits the wrapping; an empty list gives
    // 0 and so takes no room.
    double height = 0;
    for (const std::string& line : lines)
        height += metrics
                      .boundingRect(QRect(0, 0, width() - 2 * kMargin, 10000), Qt::TextWordWrap,
                                    QString::fromStdString(line))
                      .height();
    return height;
}

double PatternChart::scale() const {
    // Pixels per picture unit that fit across and down; the smaller one wins, so that circles stay
    // round and both directions fit. The floor of 1 keeps the scale positive when the texts leave
    // no height and the second figure drops to zero or below.
    const double across = (width() - 2.0 * kMargin) / (2 * design::kFrameHalfWidth);
    const double down =
        (height() - 2.0 * kMargin - linesHeight(picture_.title) - linesHeight(picture_.notes)) /
        (design::kFrameTop - picture_.bottom);
    return std::max(1.0, std::min(across, down));
}

QPointF PatternChart::origin() const {
    // Puts the frame's top edge directly under the title: with a title 20 pixels high that edge
    // lies at 6 + 20 = 26, and the origin kFrameTop units further down.
    return {width() / 2.0, kMargin + linesHeight(picture_.title) + design::kFrameTop * scale()};
}

QPointF PatternChart::pointFor(design::PicturePoint point) const {
    const QPointF o = origin();
    const double s = scale();
    // The picture's y grows upwards and the widget's downwards, hence the minus: with the origin
    // at (180, 150) and a scale of 100, the point (0.5, 1) lands on (230, 50).
    return {o.x() + point.x * s, o.y() - point.y * s};
}

QSize PatternChart::minimumSizeHint() const { return {240, 200}; }
QSize PatternChart::sizeHint() const { return {360, 300}; }

void PatternChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QFontMetrics metrics(font());
    // The return also guards the curve's front() further down, which needs at least one point.
    if (empty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, placeholder_);
        return;
    }
    const QColor text = colours.color(QPalette::Text);
    const double s = scale();
    const QPointF o = origin();

    // The title's lines over the circle, the notes under its frame; a line
    // wider than the chart wraps, as linesHeight counts it.
    painter.setPen(text);
    double y = kMargin;
    for (const std::string& line : picture_.title) {
        QRectF used;
        painter.drawText(QRectF(kMargin, y, width() - 2 * kMargin, height() - y),
                         Qt::AlignHCenter | Qt::TextWordWrap, QString::fromStdString(line), &used);
        y += used.height();
    }
    // The frame's lower edge in pixels; scale() has kept the notes' height free below it.
    y = o.y() - picture_.bottom * s;
    for (const std::string& line : picture_.notes) {
        QRectF used;
        painter.drawText(QRectF(kMargin, y, width() - 2 * kMargin, height() - y),
                         Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(line), &used);
        y += used.height();
    }

    // Rings and spokes, dotted; the wire's direction, solid.
    painter.setPen(QPen(colours.color(QPalette::Mid), 1, Qt::DotLine));
    for (const double r : picture_.rings) {
        const QRectF box(o.x() - r * s, o.y() - r * s, 2 * r * s, 2 * r * s);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: 180 * 16
        // = 2880 draws the upper half, 5760 the whole ring.
        painter.drawArc(box, 0, (picture_.half ? 180 : 360) * 16);
    }
    for (const design::PictureLine& spoke : picture_.spokes)
        painter.drawLine(pointFor(spoke.from), pointFor(spoke.to));
    painter.setPen(QPen(colours.color(QPalette::Dark), 1.5));
    for (const design::PictureLine& line : picture_.wire)
        painter.drawLine(pointFor(line.from), pointFor(line.to));

    // On a small chart a label that would run into one drawn before it is
    // left out: the scale keeps every other gain rather than a smudge.
    painter.setPen(text);
    std::vector<QRectF> drawn;
    for (const design::PictureText& label : picture_.labels) {
        const QString words = QString::fromStdString(label.text);
        const QRectF box = LabelBox(metrics, pointFor(label.at), words, label.anchor);
        // The order of the picture's labels decides which one stays when two collide: the earlier.
        if (std::any_of(drawn.begin(), drawn.end(),
                        [&box](const QRectF& other) { return other.intersects(box); }))
            continue;
        painter.drawText(box, Qt::AlignCenter, words);
        // Kept 2 pixels wider on each side than drawn, so that the next label on the same height
        // needs a small gap and not just a bare miss.
        drawn.push_back(box.adjusted(-2, 0, 2, 0));
    }

    // The cut, then its marks: a dot and the gain beside it, up and right.
    QPainterPath path;
    path.moveTo(pointFor(picture_.curve.front()));
    for (std::size_t i = 1; i < picture_.curve.size(); ++i)
        path.lineTo(pointFor(picture_.curve[i]));
    painter.setPen(QPen(CurveColour(), 2));
    painter.drawPath(path);
    for (const design::PictureText& mark : picture_.marks) {
        const QPointF at = pointFor(mark.at);
        // The brush is set only once the path is drawn, since drawPath would fill the cut's area
        // with it. The pen changes to the text colour for the words and back again for the next
        // dot's outline.
        painter.setBrush(CurveColour());
        painter.drawEllipse(at, 3.5, 3.5);
        const QString words = QString::fromStdString(mark.text);
        painter.setPen(text);
        // LabelBox centres on the height it is given, so going up by half the text's height rests
        // the box's lower edge on the point's height: 16 pixels of text span y - 16 to y.
        painter.drawText(
            LabelBox(metrics, at + QPointF(6, -metrics.height() / 2.0), words, mark.anchor),
            Qt::AlignCenter, words);
        painter.setPen(QPen(CurveColour(), 2));
    }
}

}  // namespace vantor::design_ui
