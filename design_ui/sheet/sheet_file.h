// The sheet as a file: PDF, SVG or PNG, chosen by the file name.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

#include "sheet_content.h"

namespace vantor::design_ui {

enum class SheetFormat { kPdf, kSvg, kPng };

// The format the file name's extension asks for (.pdf, .svg, .png, any
// case); nothing for any other name.
std::optional<SheetFormat> SheetFormatOf(const QString& file_name);

// The resolution of a PNG sheet.
inline constexpr int kSheetPngDotsPerInch = 300;

// Writes the one-page sheet to `file_name` in the format its extension asks
// for, on paper of `page`. The file appears only once it is complete: on any
// failure nothing is left at `file_name` (an older file there stays as it
// was). Returns an empty text on success, else what went wrong.
QString WriteSheetFile(const QString& file_name, const SheetContent& content,
                       const QPageSize& page);

}  // namespace vantor::design_ui
