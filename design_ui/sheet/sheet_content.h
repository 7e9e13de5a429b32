// What the printed sheet holds for one frequency.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "vantor/design/load_choices.h"
#include "vantor/result_texts.h"

namespace vantor::design_ui {

enum class Units { kMetric, kImperial };

// One length of the antenna in feet and inches.
struct ImperialRow {
    QString name;   // what is measured: "A (spacing of the conductors)"
    QString value;  // "1 ft 4 5/8 in"
};

// A part of the sheet below the drawing: a heading and a few lines.
struct SheetSection {
    QString heading;
    std::vector<QString> lines;
};

// The outcome of the design check as the sheet prints it (the load, the
// balun, the resistor's rating).
using CheckedLoadLines = SheetSection;

// A table under a section: the columns' titles, then one row of cells per
// line; the first column is text, the others figures.
struct SheetTable {
    QStringList columns;
    std::vector<QStringList> rows;
};

struct SheetContent {
    double frequency_mhz = 0;                 // the lowest frequency F, as computed
    ResultTexts texts;                        // the ten labels over the drawing
    std::vector<ImperialRow> imperial;        // empty for metric only
    SheetSection wire;                        // the wire to cut (sheet_wire.h)
    std::optional<CheckedLoadLines> checked;  // nothing: the drawing's table and note
    QDate date;
    // The check's figures per band, under `checked`; on a page that holds
    // the lengths in feet and inches, beside them.
    std::optional<SheetTable> bands;
    // The load and balun checked, which the drawing's table then agrees
    // with (sheet_drawing_table.h); set with `checked`.
    std::optional<design::LoadAndBalun> checked_pair;
};

// The sheet for the frequency in `text`, read as the calculator reads its
// field. Nothing when the text gives no frequency ("", "0", "7,1"); throws
// vantor::EOverflow when it overflows ("1e400"), as the calculation does.
std::optional<SheetContent> MakeSheetContent(std::string_view text, Units units, QDate date);

// The drawing's note on the load's power, which the sheet repeats when the
// design check has not run. The drawing's own words: the sheet finds the
// note in the drawing by them.
inline constexpr const char* kDrawingPowerNote =
    "Puissance de la charge :  minimum 35% de la puissance fournie a l'antenne";

}  // namespace vantor::design_ui
