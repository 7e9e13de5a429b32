#include "toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vantor::ui {

void InstallToolkitTranslations(QCoreApplication& application) {
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    if (languages.isEmpty() || languages.front().startsWith(QLatin1String("en")) ||
        system.language() == QLocale::C) {
        return;
    }
    auto* translator = new QTranslator(&application);
    // Tries the file of each of the user's languages in turn (fr_FR, fr, ...).
    if (translator->load(system, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace vantor::ui
