#include "raw_picture.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace vantor::ui {

namespace {

constexpr char kMagic[4] = {'V', 'P', 'I', 'X'};
constexpr qsizetype kHeaderSize = 20;
constexpr quint32 kLargestSide = 1u << 15;
// 7 bits a group; five groups hold any run of a picture of the largest size.
constexpr int kLengthGroupBits = 7;
constexpr int kMostLengthGroups = 5;

bool StoredFormat(QImage::Format format) {
    return format == QImage::Format_Indexed8 || format == QImage::Format_RGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

void Append32(QByteArray& out, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

quint32 Read32(const char* at) { return qFromLittleEndian<quint32>(at); }

void AppendRun(QByteArray& out, uchar index, quint32 length) {
    out.append(char(index));
    quint32 rest = length - 1;
    while (rest >= (1u << kLengthGroupBits)) {
        out.append(char((rest & 0x7f) | 0x80));
        rest >>= kLengthGroupBits;
    }
    out.append(char(rest));
}

// The rows of an Indexed8 image as runs, across row ends.
void AppendRuns(QByteArray& out, const QImage& image) {
    uchar colour = *image.constScanLine(0);
    quint32 length = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != colour) {
                AppendRun(out, colour, length);
                colour = row[x];
                length = 0;
            }
            ++length;
        }
    }
    AppendRun(out, colour, length);
}

// Fills `length` pixels from `at` with `colour` and returns their end. Where
// the picture has room, it writes blocks of eight pixels, two to a 64-bit
// store, and may write up to seven past the run: the runs after it write
// over those. The diagram's 326,000 pixels come in runs of 18 on average,
// so this takes less than half the instructions of one store a pixel.
QRgb* FillRun(QRgb* at, const QRgb* last, qsizetype length, QRgb colour) {
    constexpr qsizetype kBlock = 8;
    QRgb* const end = at + length;
    if (last - at < length + kBlock) return std::fill_n(at, length, colour);
    const quint64 pair = quint64(colour) << 32 | colour;
    do {
        for (qsizetype i = 0; i < kBlock; i += 2) std::memcpy(at + i, &pair, sizeof pair);
        at += kBlock;
    } while (at < end);
    return end;
}

// Writes the runs of [at, end) into `pixels`, which has room for exactly
// `count` pixels; false unless the runs fill it exactly.
bool FillRuns(const uchar* at, const uchar* end, const QList<QRgb>& table, QRgb* pixels,
              qsizetype count) {
    QRgb* const last = pixels + count;
    while (at != end) {
        const uchar index = *at++;
        if (index >= table.size()) return false;
        quint64 length = 0;
        for (int group = 0;; ++group) {
            if (at == end || group == kMostLengthGroups) return false;
            const uchar bits = *at++;
            length |= quint64(bits & 0x7f) << (kLengthGroupBits * group);
            if ((bits & 0x80) == 0) break;
        }
        // length + 1 pixels; compared before adding, so no overflow.
        if (length >= quint64(last - pixels)) return false;
        pixels = FillRun(pixels, last, qsizetype(length) + 1, table[index]);
    }
    return pixels == last;
}

}  // namespace

QByteArray EncodeRawPicture(const QImage& image) {
    if (image.isNull() || !StoredFormat(image.format())) return {};
    const QList<QRgb> table = image.colorTable();
    if (std::any_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) != 255; })) return {};
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    QByteArray out;
    out.reserve(kHeaderSize + table.size() * 4 + rowBytes * image.height());
    out.append(kMagic, sizeof kMagic);
    Append32(out, quint32(image.width()));
    Append32(out, quint32(image.height()));
    Append32(out, quint32(image.format()));
    Append32(out, quint32(table.size()));
    for (const QRgb colour : table) Append32(out, colour);
    if (image.format() == QImage::Format_Indexed8) {
        AppendRuns(out, image);
        return out;
    }
    // QImage pads its rows to 4 bytes; 32-bit rows never need it.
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
    const bool runs = format == QImage::Format_Indexed8;
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        !StoredFormat(format) || colours > 256 || runs != (colours > 0)) {
        return {};
    }
    const qsizetype tableEnd = kHeaderSize + qsizetype(colours) * 4;
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (data.size() < tableEnd || (!runs && data.size() != tableEnd + rowBytes * height)) return {};

    QImage image(int(width), int(height), runs ? QImage::Format_RGB32 : format);
    if (image.isNull()) return {};
    // 32-bit rows are never padded: the pixels are one sequence.
    if (image.bytesPerLine() != rowBytes) return {};
    if (runs) {
        QList<QRgb> table(colours);
        for (quint32 i = 0; i < colours; ++i) table[i] = Read32(data.data() + kHeaderSize + 4 * i);
        const auto* at = reinterpret_cast<const uchar*>(data.data());
        if (!FillRuns(at + tableEnd, at + data.size(), table, reinterpret_cast<QRgb*>(image.bits()),
                      qsizetype(width) * height)) {
            return {};
        }
        return image;
    }
    std::memcpy(image.bits(), data.data() + tableEnd, size_t(rowBytes) * height);
    return image;
}

}  // namespace vantor::ui
