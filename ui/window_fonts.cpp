#include "window_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace vantor::ui {

namespace {

const char* const kWineTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Registers the Wine faces and returns the family they declare, or an empty
// string when none could be loaded.
QString LoadWineTahoma() {
    QString family;
    for (const char* path : kWineTahomaFiles) {
        if (!QFile::exists(QString::fromLatin1(path))) continue;
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty()) family = families.front();
    }
    return family;
}

QString ChooseFamily() {
    const QString tahoma = QStringLiteral("Tahoma");
    if (HasFamily(tahoma)) return tahoma;
    if (QString wine = LoadWineTahoma(); !wine.isEmpty()) return wine;
    for (const QString& close : {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
        if (HasFamily(close)) return close;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QString TahomaFamily() {
    static const QString family = ChooseFamily();
    return family;
}

QFont TahomaFont(int pixelSize, bool bold) {
    QFont font(TahomaFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    // Fall back to a sans face for any glyph the chosen family lacks.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace vantor::ui
