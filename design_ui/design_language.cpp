/*
 * Chooses between French and English from the user's languages, installs the matching translators
 * and tells which language is shown. InstallUserLanguage chains the first two steps; ShownLanguage
 * asks the installed translation itself, so no language is stored here.
 */
#include "design_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "toolkit_translations.h"

namespace vantor::design_ui {

design::Language LanguageFor(const QStringList& ui_languages) {
    for (const QString& language : ui_languages) {
        // The separator is part of the test, so "fr", "fr-CA" and "fr_FR" match but "frr", another
        // language, does not.
        if (language == QLatin1String("fr") || language.startsWith(QLatin1String("fr-")) ||
            language.startsWith(QLatin1String("fr_")))
            return design::Language::kFrench;
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en-")) ||
            language.startsWith(QLatin1String("en_")))
            return design::Language::kEnglish;
    }
    return design::Language::kEnglish;
}

bool InstallTranslations(QCoreApplication& application, design::Language language) {
    bool read = true;
    if (language == design::Language::kFrench) {
        // The application is the parent and keeps the translator alive while it is installed; one
        // that failed to load is deleted at once.
        auto* translator = new QTranslator(&application);
        read = translator->load(QString::fromLatin1(kFrenchTranslation));
        if (read) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
    // Runs even when the French file could not be read; `read` reports on that file alone.
    ui::InstallToolkitTranslations(application);
    return read;
}

void InstallUserLanguage(QCoreApplication& application) {
    InstallTranslations(application, LanguageFor(QLocale::system().uiLanguages()));
}

design::Language ShownLanguage() {
    // The translation names its own language, so that the figures always
    // match the texts around them, whoever installed it.
    const QString name = QCoreApplication::translate(
        "DesignLanguage", "English", "The language of this translation, in English");
    // With no translation installed, translate() returns the source text "English", which gives
    // kEnglish.
    return name == QLatin1String("French") ? design::Language::kFrench : design::Language::kEnglish;
}

}  // namespace vantor::design_ui
