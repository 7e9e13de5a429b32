// Pictures drawn at build time, stored so that loading one at start costs
// one write per pixel and no decoding library. Little-endian throughout:
//   bytes 0-3    "VPIX"
//   4, 8         width and height in pixels (32 bits each)
//   12           the QImage::Format stored (32 bits): RGB32 or
//                ARGB32_Premultiplied, as pixels; Indexed8, as runs
//   16           n, the number of colours in the table (32 bits; 1 to 256
//                for Indexed8, 0 otherwise)
//   20           the table: n QRgb values (32 bits each)
//   then         32-bit pixels: the rows, top to bottom, width * 4 bytes each.
//                Indexed8: the pixels row after row as runs of one colour,
//                each run its colour's index in the table (1 byte), then its
//                length less one in groups of 7 bits, lowest first, with the
//                top bit set on every group but the last.
// The diagrams have few colours in long stretches: as runs they take a
// tenth of their pixels' bytes, and come back straight as 32-bit pixels.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace vantor::ui {

// The image in the format above; an empty array for a format not listed,
// or for a colour table with a translucent colour.
QByteArray EncodeRawPicture(const QImage& image);

// The image stored in `data`, or a null image when `data` is not a whole
// picture in the format above. A picture stored as runs comes back as RGB32.
QImage DecodeRawPicture(QByteArrayView data);

}  // namespace vantor::ui
