#include "window_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>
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

std::optional<WindowsLine> WindowsLineOf(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // usWinAscent and usWinDescent: big-endian 16-bit words at 74 and 76.
    constexpr int kWinAscentAt = 74;
    if (os2.size() < kWinAscentAt + 4 || raw.unitsPerEm() <= 0) return std::nullopt;
    const auto word = [&os2](int at) {
        return int(quint8(os2[at])) << 8 | int(quint8(os2[at + 1]));
    };
    const qreal pixelsPerUnit = raw.pixelSize() / raw.unitsPerEm();
    // GDI rounds each of the two to the nearest pixel.
    return WindowsLine{qRound(word(kWinAscentAt) * pixelsPerUnit),
                       qRound(word(kWinAscentAt + 2) * pixelsPerUnit)};
}

}  // namespace vantor::ui
