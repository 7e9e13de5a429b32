// The paper the sheet is laid out for.
#pragma once

#include <QLocale>
#include <QPageSize>

namespace vantor::design_ui {

// US Letter where the locale's country prints on it (the United States and
// Canada), A4 everywhere else.
//   en_US, fr_CA, en_CA -> Letter     fr_FR, en_GB, de_DE, C -> A4
QPageSize SheetPageSizeFor(const QLocale& locale);

}  // namespace vantor::design_ui
