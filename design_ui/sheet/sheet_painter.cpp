#include "sheet_painter.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <optional>

#include "qt_layout.h"
#include "sheet_drawing_table.h"
#include "svg_pictures.h"
#include "vantor/antenna_facts.h"
#include "window_fonts.h"
#include "window_layout.h"

namespace vantor::design_ui {
namespace {

struct SheetPainterTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetPainterTexts)
};

constexpr double kUnitsPerMm = 10;
constexpr double kDiagramWidth = 1800;  // 180 mm
constexpr double kTop = 120;            // top margin
constexpr double kBottom = 90;          // bottom margin

// Text sizes, em height in sheet units (3.2 mm is about 9 points).
constexpr int kHeadingSize = 50;
constexpr int kSectionSize = 38;
constexpr int kTextSize = 32;
constexpr int kFooterSize = 26;
constexpr double kLineStep = 52;  // between the baselines of body lines

const QColor kNavy{0x00, 0x00, 0x80};
const QColor kGrey{0x80, 0x80, 0x80};
const QColor kBlack{0x00, 0x00, 0x00};

// The sheet's own texts: the regular face, in design metrics, the same on
// paper and on screen, and without ligatures, so that a copied or searched
// "fi" stays two letters.
QFont SheetFont(int size) {
    QFont font = ui::TahomaFont(size, false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Draws `text` with its top at `top` and its left edge at `left` (or its
// right edge, with Qt::AlignRight); returns the bottom of its line.
double DrawLine(QPainter& painter, double left, double top, const QString& text, const QFont& font,
                const QColor& colour, Qt::Alignment horizontal = Qt::AlignLeft) {
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetricsF metrics(font, painter.device());
    const double width = 4000;
    const QRectF box = horizontal == Qt::AlignRight
                           ? QRectF(left - width, top, width, metrics.height())
                           : QRectF(left, top, width, metrics.height());
    painter.drawText(box, horizontal | Qt::AlignTop | Qt::TextSingleLine, text);
    return top + metrics.height();
}

// The drawing's source; without its note on the load's power when the sheet
// gives the checked figures, which the note's guess would contradict.
QByteArray DrawingSource(bool power_note) {
    QFile file(QString::fromLatin1(ui::kDiagramResource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = file.readAll();
    const qsizetype note = svg.indexOf(kDrawingPowerNote);
    if (!power_note && note >= 0) {
        const qsizetype begin = svg.lastIndexOf("<text", note);
        const qsizetype end = svg.indexOf("</text>", note);
        if (begin >= 0 && end >= 0)
            svg.remove(begin, end + qsizetype(sizeof "</text>") - 1 - begin);
    }
    return svg;
}

// The picture, then the labels over it, each text starting at its anchor
// exactly as the window's labels do (top-aligned, one line, transparent).
void PaintDiagram(QPainter& painter, const QRectF& place, const ResultTexts& texts, bool power_note,
                  const std::optional<design::LoadAndBalun>& checked_pair) {
    // The drawing's texts take what they do not set themselves from the
    // painter's font: the application's, as when the window draws it.
    painter.setFont(QFont());
    const QByteArray source = DrawingSource(power_note);
    QSvgRenderer drawing(checked_pair ? WithCheckedPair(source, *checked_pair) : source);
    drawing.render(&painter, place);

    painter.save();
    painter.translate(place.topLeft());
    painter.scale(place.width() / ui::kDiagramSize.width(),
                  place.height() / ui::kDiagramSize.height());
    for (const ui::ResultLabel& label : ui::kResultLabelTable) {
        const ui::TextStyle style = ui::ResultLabelTextStyle(label);
        DrawLine(painter, label.anchor.x, label.anchor.y,
                 QString::fromStdString(ui::ResultFieldText(texts, label.shows)), ui::QtFont(style),
                 ui::QtColour(style.colour));
    }
    painter.restore();

    painter.setPen(QPen(kGrey, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place.adjusted(-4, -4, 4, 4));
}

double SectionHeading(QPainter& painter, double left, double top, const QString& text) {
    return DrawLine(painter, left, top, text, SheetFont(kSectionSize), kNavy) + 12;
}

// The drawing's table of loads with its note, as the drawing gives them.
double PaintDrawingLoads(QPainter& painter, double left, double top) {
    top = SectionHeading(
        painter, left, top,
        SheetPainterTexts::tr("Load and balun: the drawing's table (the NEC-2 check was not run)"));
    const QFont plain = SheetFont(kTextSize);
    const double columns[] = {left + 40, left + 440, left + 840};
    const auto row = [&](const QFont& font, const QString& load, const QString& impedance,
                         const QString& balun) {
        DrawLine(painter, columns[0], top, load, font, kBlack);
        DrawLine(painter, columns[1], top, impedance, font, kBlack);
        DrawLine(painter, columns[2], top, balun, font, kBlack);
        top += kLineStep;
    };
    row(plain, SheetPainterTexts::tr("Load"), SheetPainterTexts::tr("Impedance"),
        SheetPainterTexts::tr("Balun"));
    painter.setPen(QPen(kGrey, 2));
    painter.drawLine(QPointF(columns[0], top - 8), QPointF(columns[2] + 300, top - 8));
    for (const LoadChoice& choice : kLoadChoices) {
        row(plain, QStringLiteral("%1 ohms").arg(choice.load_ohms),
            QStringLiteral("%1 ohms").arg(choice.antenna_ohms),
            QStringLiteral("%1 : 1").arg(choice.balun_ratio));
    }
    DrawLine(painter, columns[0], top,
             SheetPainterTexts::tr("Load's power: at least 35% of the power fed to the antenna"),
             plain, kBlack);
    return top + kLineStep;
}

double PaintSection(QPainter& painter, double left, double top, const SheetSection& section) {
    top = SectionHeading(painter, left, top, section.heading);
    const QFont plain = SheetFont(kTextSize);
    for (const QString& line : section.lines) {
        DrawLine(painter, left + 40, top, line, plain, kBlack);
        top += kLineStep;
    }
    return top;
}

// A table in the small face, its columns as wide as their widest cell:
// the first column's text from the left, each figure ending at its
// column's right edge.
constexpr double kTableStep = 34;
constexpr double kTableGap = 40;  // between two columns

std::vector<double> TableColumnWidths(QPainter& painter, const SheetTable& table) {
    const QFontMetricsF metrics(SheetFont(kFooterSize), painter.device());
    std::vector<double> widths(std::size_t(table.columns.size()), 0.0);
    const auto widen = [&](const QStringList& cells) {
        for (qsizetype column = 0; column < cells.size() && column < table.columns.size(); ++column)
            widths[std::size_t(column)] =
                std::max(widths[std::size_t(column)], metrics.horizontalAdvance(cells[column]));
    };
    widen(table.columns);
    for (const QStringList& row : table.rows) widen(row);
    return widths;
}

double TableWidth(QPainter& painter, const SheetTable& table) {
    double width = 0;
    for (const double column : TableColumnWidths(painter, table)) width += column + kTableGap;
    return width - kTableGap;
}

double PaintTable(QPainter& painter, double left, double top, const SheetTable& table) {
    const QFont small = SheetFont(kFooterSize);
    const std::vector<double> widths = TableColumnWidths(painter, table);
    const auto row = [&](const QStringList& cells) {
        double x = left;
        for (qsizetype column = 0; column < cells.size() && column < table.columns.size();
             ++column) {
            x += widths[std::size_t(column)];
            if (column == 0)
                DrawLine(painter, left, top, cells[column], small, kBlack);
            else
                DrawLine(painter, x, top, cells[column], small, kBlack, Qt::AlignRight);
            x += kTableGap;
        }
        top += kTableStep;
    };
    row(table.columns);
    painter.setPen(QPen(kGrey, 2));
    painter.drawLine(QPointF(left, top - 6), QPointF(left + TableWidth(painter, table), top - 6));
    for (const QStringList& cells : table.rows) row(cells);
    return top;
}

// The checked lines, and under them the table per band when it is given.
double PaintCheck(QPainter& painter, double left, double top, const SheetSection& checked,
                  const SheetTable* bands) {
    top = PaintSection(painter, left, top, checked);
    return bands ? PaintTable(painter, left + 40, top + 10, *bands) : top;
}

// The lengths in feet and inches, in `columns` columns of name and value
// across `width`.
double PaintImperial(QPainter& painter, double left, double width, double top,
                     const std::vector<ImperialRow>& rows, std::size_t columns) {
    top =
        SectionHeading(painter, left, top,
                       SheetPainterTexts::tr("Lengths in feet and inches (to the nearest 1/8 in)"));
    const QFont plain = SheetFont(kTextSize);
    const std::size_t per_column = (rows.size() + columns - 1) / columns;
    const double column_width = width / double(columns);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double x = left + 40 + column_width * double(i / per_column);
        const double y = top + kLineStep * double(i % per_column);
        DrawLine(painter, x, y, rows[i].name, plain, kBlack);
        DrawLine(painter, x + column_width - 80, y, rows[i].value, plain, kBlack, Qt::AlignRight);
    }
    return top + kLineStep * double(per_column);
}

}  // namespace

QSizeF SheetPageUnits(const QPageSize& page) {
    return page.size(QPageSize::Millimeter) * kUnitsPerMm;
}

double SheetFooterTop(const QPageSize& page) {
    return SheetPageUnits(page).height() - kBottom - 40;
}

QRectF SheetDiagramRect(const QPageSize& page) {
    const QSizeF units = SheetPageUnits(page);
    const double height = kDiagramWidth * ui::kDiagramSize.height() / ui::kDiagramSize.width();
    return QRectF((units.width() - kDiagramWidth) / 2, kTop + 130, kDiagramWidth, height);
}

void UseSheetUnits(QPainter& painter, double dots_per_inch) {
    painter.resetTransform();
    painter.scale(dots_per_inch / kSheetUnitsPerInch, dots_per_inch / kSheetUnitsPerInch);
}

double PaintSheet(QPainter& painter, const QPageSize& page, const SheetContent& content) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // The texts keep the whole drawing's width; the drawing shrinks on a page
    // in feet and inches that also holds the band table, which goes beside
    // the lengths (one column on the left half): 80 % of its width frees
    // what that takes on a Letter page.
    const QRectF frame = SheetDiagramRect(page);
    const double left = frame.left();
    const double right = frame.right();
    const bool imperial = !content.imperial.empty();
    const SheetTable* bands = content.checked && content.bands ? &*content.bands : nullptr;
    const bool beside = imperial && bands != nullptr;
    constexpr double kShrunk = 0.8;
    const QRectF diagram =
        beside ? QRectF(frame.left() + frame.width() * (1 - kShrunk) / 2, frame.top(),
                        frame.width() * kShrunk, frame.height() * kShrunk)
               : frame;

    // Heading and date.
    DrawLine(painter, left, kTop, SheetTitle(), SheetFont(kHeadingSize), kNavy);
    DrawLine(painter, right, kTop + 12,
             SheetPainterTexts::tr("Date: %1").arg(content.date.toString(Qt::ISODate)),
             SheetFont(kTextSize), kBlack, Qt::AlignRight);

    PaintDiagram(painter, diagram, content.texts, !content.checked.has_value(),
                 content.checked ? content.checked_pair : std::nullopt);

    double top = diagram.bottom() + 70;
    top = content.checked
              ? PaintCheck(painter, left, top, *content.checked, imperial ? nullptr : bands)
              : PaintDrawingLoads(painter, left, top);
    if (!content.wire.lines.empty()) top = PaintSection(painter, left, top + 30, content.wire);
    if (imperial) {
        const double lengths_top = top + 30;
        const double lengths_width = beside ? frame.width() / 2 : frame.width();
        top = PaintImperial(painter, left, lengths_width, lengths_top, content.imperial,
                            beside ? 1 : 2);
        if (beside)
            top =
                std::max(top, PaintTable(painter, left + lengths_width + 40, lengths_top, *bands));
    }

    DrawLine(painter, left, SheetFooterTop(page),
             SheetPainterTexts::tr("vantor-design: calculations for Vantor antennas"),
             SheetFont(kFooterSize), kGrey);
    return top;
}

QString SheetTitle() { return SheetPainterTexts::tr("Vantor building sheet"); }

}  // namespace vantor::design_ui
