#include "raw_picture.h"

#include <QtEndian>
#include <cstring>

namespace vantor::ui {

namespace {

constexpr char kMagic[4] = {'V', 'P', 'I', 'X'};
constexpr qsizetype kHeaderSize = 20;
constexpr quint32 kLargestSide = 1u << 15;

bool StoredFormat(QImage::Format format) {
    return format == QImage::Format_Indexed8 || format == QImage::Format_RGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

void Append32(QByteArray& out, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

quint32 Read32(const char* at) { return qFromLittleEndian<quint32>(at); }

}  // namespace

QByteArray EncodeRawPicture(const QImage& image) {
    if (image.isNull() || !StoredFormat(image.format())) return {};
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    QByteArray out;
    out.reserve(kHeaderSize + image.colorCount() * 4 + rowBytes * image.height());
    out.append(kMagic, sizeof kMagic);
    Append32(out, quint32(image.width()));
    Append32(out, quint32(image.height()));
    Append32(out, quint32(image.format()));
    Append32(out, quint32(image.colorCount()));
    for (const QRgb colour : image.colorTable()) Append32(out, colour);
    // QImage pads its rows to 4 bytes; the stored rows are not padded.
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    return out;
}

QImage DecodeRawPicture(QByteArrayView data) {
    if (data.size() < kHeaderSize || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0)
        return {};
    const quint32 width = Read32(data.data() + 4);
    const quint32 height = Read32(data.data() + 8);
    const auto format = QImage::Format(Read32(data.data() + 12));
    const quint32 colours = Read32(data.data() + 16);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        !StoredFormat(format) || colours > 256 ||
        (format == QImage::Format_Indexed8) != (colours > 0)) {
        return {};
    }
    const int depth = format == QImage::Format_Indexed8 ? 8 : 32;
    const qsizetype rowBytes = qsizetype(width) * depth / 8;
    const qsizetype tableEnd = kHeaderSize + qsizetype(colours) * 4;
    if (data.size() != tableEnd + rowBytes * qsizetype(height)) return {};

    QImage image(int(width), int(height), format);
    if (image.isNull()) return {};
    if (colours > 0) {
        QList<QRgb> table(colours);
        for (quint32 i = 0; i < colours; ++i) table[i] = Read32(data.data() + kHeaderSize + 4 * i);
        image.setColorTable(table);
    }
    const char* row = data.data() + tableEnd;
    for (int y = 0; y < image.height(); ++y, row += rowBytes)
        std::memcpy(image.scanLine(y), row, size_t(rowBytes));
    return image;
}

}  // namespace vantor::ui
