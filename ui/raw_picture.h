// Pictures drawn at build time, stored as their pixels so that loading one at
// start costs a copy and no decoding. Little-endian throughout:
//   bytes 0-3    "VPIX"
//   4, 8         width and height in pixels (32 bits each)
//   12           the QImage::Format of the pixels (32 bits): Indexed8,
//                RGB32 or ARGB32_Premultiplied
//   16           n, the number of colours in the table (32 bits, 0 to 256)
//   20           the table: n QRgb values (32 bits each)
//   then         the rows, top to bottom, width * depth / 8 bytes each
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace vantor::ui {

// The image in the format above; an empty array for a format not listed.
QByteArray EncodeRawPicture(const QImage& image);

// The image stored in `data`, or a null image when `data` is not a whole
// picture in the format above.
QImage DecodeRawPicture(QByteArrayView data);

}  // namespace vantor::ui
