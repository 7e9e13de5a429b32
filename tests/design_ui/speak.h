// The language a test's window and sheet speak: the program's French texts
// installed, or none (English), switched between cases of one test.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include "design_language.h"

namespace vantor::design_ui::testing {

inline void Speak(design::Language language) {
    static QTranslator french;
    static const bool loaded = french.load(QString::fromLatin1(kFrenchTranslation));
    if (!loaded) qFatal("the French texts are not in the program's resources");
    QCoreApplication::removeTranslator(&french);
    if (language == design::Language::kFrench) QCoreApplication::installTranslator(&french);
}

}  // namespace vantor::design_ui::testing
