#include "window_fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace vantor::ui {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Resources compiled in when the build found Wine's faces (ui/CMakeLists.txt).
const char* const kShippedFaces[] = {":/fonts/tahoma.ttf", ":/fonts/tahoma-bold.ttf"};

bool RegisterShippedFaces() {
    bool registered = false;
    for (const char* path : kShippedFaces) {
        const QResource face(QString::fromLatin1(path));
        if (!face.isValid()) continue;
        // Stored uncompressed: the font database reads the program's own
        // image, without a copy.
        const QByteArray data =
            face.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size())
                : face.uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
        registered = registered || QFontDatabase::applicationFontFamilies(id).contains(kTahoma);
    }
    return registered;
}

QString ChooseFamily() {
    if (RegisterWindowFaces()) return kTahoma;
    for (const QString& close : {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
        if (QFontDatabase::hasFamily(close)) return close;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Whether the system has a "Tahoma" family. The list of families is asked
// rather than QFontDatabase::hasFamily, which first has fontconfig resolve
// the name as an alias: a pass over its whole configuration, at every start.
bool SystemHasTahoma() { return QFontDatabase::families().contains(kTahoma, Qt::CaseInsensitive); }

}  // namespace

bool RegisterWindowFaces() {
    static const bool available = SystemHasTahoma() || RegisterShippedFaces();
    return available;
}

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

int TahomaTextHeight(int pixelSize) { return pixelSize * (2049 + 423) / 2048; }

}  // namespace vantor::ui
