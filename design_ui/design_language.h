// The language vantor-design speaks: its texts are written in English and
// translated to French (translations/vantor-design_fr.ts, compiled into the
// program); the user's language chooses, as gettext would.
#pragma once

#include <QStringList>

#include "vantor/design/figures.h"

class QCoreApplication;

namespace vantor::design_ui {

// The French texts, compiled into the program's resources.
inline constexpr const char* kFrenchTranslation = ":/translations/vantor-design_fr.qm";

// The first of the user's interface languages (QLocale::uiLanguages, most
// wanted first) that the program speaks; English when none is.
//   {"fr-FR", "fr"} -> French     {"de-DE", "fr-FR"} -> French
//   {"en-GB", "fr"} -> English    {"C"}, {"de"}, {} -> English
design::Language LanguageFor(const QStringList& ui_languages);

// Installs the program's texts in `language` into `application`, then
// Qt's own (the file and print dialogs, a field's context menu) in the
// system's language, as the calculator does. English needs no file. False
// when the French translation could not be read (the texts stay English).
bool InstallTranslations(QCoreApplication& application, design::Language language);

// InstallTranslations for the system's languages.
void InstallUserLanguage(QCoreApplication& application);

// The language of the texts installed now: the figures' names and units
// (design/figures.h) are chosen to match them.
design::Language ShownLanguage();

}  // namespace vantor::design_ui
