// The design window's file dialogs: the exports, the sheet saved or printed.
// Each asks for a place, writes, and tells the user in a message box when it
// could not.
#pragma once

#include <QString>
#include <string>

#include "sheet/sheet_content.h"
#include "vantor/design/study.h"

class QWidget;

namespace vantor::design_ui {

// The curve of a check over `lowest_mhz` as a file: Touchstone, or CSV.
std::string CurveFileText(const design::StudyFigures& figures, double lowest_mhz, bool touchstone);

// Writes `text` to `path` whole or not at all; false with `error` set.
bool WriteTextFile(const QString& path, const std::string& text, QString& error);

// Asks where to export the curve, as Touchstone or CSV, then writes
// `text`.
void ExportWithDialog(QWidget* parent, bool touchstone, const std::string& text);

void SaveSheetWithDialog(QWidget* parent, const SheetContent& content);
void PrintSheetWithDialog(QWidget* parent, const SheetContent& content);

}  // namespace vantor::design_ui
