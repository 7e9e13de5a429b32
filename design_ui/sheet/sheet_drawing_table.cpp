#include "sheet_drawing_table.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstddef>

#include "vantor/antenna_facts.h"
#include "vantor/plain_number.h"

namespace vantor::design_ui {
namespace {

constexpr char kTableComment[] = "<!-- table: load, antenna impedance, balun ratio -->";
// As the load's description writes its figures (DescribeLoadAndBalun).
constexpr int kDigits = 6;

// One <text> element of the table: where it lies in the source, its
// baseline and its words.
struct Cell {
    qsizetype begin;
    qsizetype length;
    int baseline;
    QString words;
};

std::vector<Cell> CellsOf(const QString& table) {
    static const QRegularExpression text(
        QStringLiteral("<text [^>]*y=\"(\\d+)\"[^>]*>([^<]*)</text>"));
    std::vector<Cell> cells;
    for (auto it = text.globalMatch(table); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        cells.push_back({match.capturedStart(), match.capturedLength(), match.captured(1).toInt(),
                         match.captured(2)});
    }
    return cells;
}

// The rows' baselines, the heading's first: the table's order.
std::vector<int> Baselines(const std::vector<Cell>& cells) {
    std::vector<int> baselines;
    for (const Cell& cell : cells) baselines.push_back(cell.baseline);
    std::sort(baselines.begin(), baselines.end());
    baselines.erase(std::unique(baselines.begin(), baselines.end()), baselines.end());
    return baselines;
}

QString Plain(double value) { return QString::fromStdString(FormatPlain(value, kDigits)); }

}  // namespace

QByteArray WithCheckedPair(QByteArray svg, const design::LoadAndBalun& pair) {
    QString source = QString::fromUtf8(svg);
    const qsizetype begin = source.indexOf(QLatin1String(kTableComment));
    const qsizetype end = begin < 0 ? -1 : source.indexOf(QLatin1String("</g>"), begin);
    if (end < 0) return svg;
    QString table = source.mid(begin, end - begin);
    const std::vector<Cell> cells = CellsOf(table);
    const std::vector<int> baselines = Baselines(cells);
    if (baselines.size() != kLoadChoices.size() + 1) return svg;

    const auto row = std::find_if(kLoadChoices.begin(), kLoadChoices.end(), [&](const auto& c) {
        return c.load_ohms == pair.load_ohms && c.balun_ratio == pair.balun_ratio;
    });
    if (row != kLoadChoices.end()) {
        // A frame around the row: from the line above its baseline to just
        // under its descenders, across the table's columns.
        const int baseline = baselines[std::size_t(row - kLoadChoices.begin()) + 1];
        const int step = baselines[2] - baselines[1];
        table += QStringLiteral(
                     "  <rect x=\"205\" y=\"%1\" width=\"199\" height=\"%2\" "
                     "fill=\"none\" stroke=\"#000080\" stroke-width=\"1.5\"/>\n    ")
                     .arg(baseline - step + 3)
                     .arg(step);
    } else {
        // The first row's three cells take the pair's figures; the other
        // rows go. From the last cell back, so that the places still hold.
        const QString words[] = {Plain(pair.load_ohms) + QStringLiteral(" ohms"),
                                 Plain(pair.LineOhms()) + QStringLiteral(" ohms"),
                                 Plain(pair.balun_ratio) + QStringLiteral(" : 1")};
        std::size_t column = 3;
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
            if (cell->baseline == baselines[0]) continue;
            if (cell->baseline != baselines[1]) {
                table.remove(cell->begin, cell->length);
                continue;
            }
            const QString element = table.mid(cell->begin, cell->length);
            QString changed = element;
            changed.replace(QLatin1Char('>') + cell->words + QLatin1Char('<'),
                            QLatin1Char('>') + words[--column] + QLatin1Char('<'));
            table.replace(cell->begin, cell->length, changed);
        }
    }
    source.replace(begin, end - begin, table);
    return source.toUtf8();
}

}  // namespace vantor::design_ui
