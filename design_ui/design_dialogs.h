// The design window's file dialogs and what it writes through them: the
// exports, the sheet saved or printed. Each writing step returns the line
// the window's status shows: where the file went, or why it did not.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/sheet_content.h"
#include "vantor/antenna_facts.h"
#include "vantor/design/grounds.h"
#include "vantor/design/study.h"

class QWidget;

namespace vantor::design_ui {

// What the window asks a place for.
enum class SavedFile { kCsv, kTouchstone, kSheet, kNecDeck };

// Asks where to write `what`; empty when the user cancels.
QString AskSavePath(QWidget* parent, SavedFile what);

// The curve of a check over `lowest_mhz` as a file: Touchstone (its comment
// naming the ground and tilt solved), or CSV.
std::string CurveFileText(const design::StudyFigures& figures, double lowest_mhz, bool touchstone,
                          std::string_view ground_key = design::kDefaultGroundKey,
                          int tilt_degrees = kTiltDegrees);

// The model as an NEC-2 deck that another NEC-2 program opens: its wires,
// ground and sweep, the load resistor of `load_ohms`, and a request for the
// pattern over the upper hemisphere at every frequency in place of XQ; the
// deck vantor-cli --nec writes (FormatNecDeckWithPattern).
std::string NecDeckText(const design::NecModel& model, double load_ohms);

// Writes `text` to `path` whole or not at all; false with `error` set.
bool WriteTextFile(const QString& path, const std::string& text, QString& error);

// Writes the curve's `text` to `path`: "Curve written to PATH.", or why not.
QString SaveCurve(const QString& path, const std::string& text);

// Writes the deck's `text` to `path`: "NEC-2 deck written to PATH.", or why not.
QString SaveNecDeck(const QString& path, const std::string& text);

// Writes the sheet to `path` (PDF, SVG or PNG by its name) on the locale's
// paper: "Sheet written to PATH.", or why not.
QString SaveSheet(const QString& path, const SheetContent& content);

// Asks for a printer and prints the sheet that `content` makes once the
// dialog is closed (a check may end meanwhile): where it went, or why not;
// empty when the user cancels or `content` makes none.
QString PrintSheetWithDialog(QWidget* parent,
                             const std::function<std::optional<SheetContent>()>& content);

}  // namespace vantor::design_ui
