#include "svg_pictures.h"

#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QString>
#include <cmath>

#include "raw_picture.h"

namespace vantor::ui {
namespace {

// The built pictures, by density.
QString BuiltDiagram(int devicePixelRatio) {
    return QStringLiteral(":/pictures/antenna@%1x.vpix").arg(devicePixelRatio);
}

// A picture of the resources in the program's own format (raw_picture.h),
// read in place: no decoding library, and no image plugin is asked about its
// format. It comes back in 32-bit pixels, which the pixmap takes over as
// they are.
QPixmap ReadBuilt(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return QPixmap::fromImage(DecodeRawPicture(resource.uncompressedData()));
    return QPixmap::fromImage(DecodeRawPicture(
        QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size())));
}

QPixmap WithRatio(QPixmap pixmap, qreal devicePixelRatio) {
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace

QPixmap DiagramPicture(qreal devicePixelRatio) {
    if (devicePixelRatio == 1.0 || devicePixelRatio == 2.0) {
        const QPixmap built = ReadBuilt(BuiltDiagram(int(devicePixelRatio)));
        if (!built.isNull()) return WithRatio(built, devicePixelRatio);
    }

    const QSize physical(int(std::ceil(kDiagramSize.width() * devicePixelRatio)),
                         int(std::ceil(kDiagramSize.height() * devicePixelRatio)));
    QImageReader reader(QString::fromLatin1(kDiagramResource), "svg");
    reader.setScaledSize(physical);
    reader.setBackgroundColor(Qt::white);
    const QImage drawn = reader.read();
    if (!drawn.isNull())
        return WithRatio(QPixmap::fromImage(drawn.convertToFormat(QImage::Format_RGB32)),
                         devicePixelRatio);

    // No SVG plugin: the built picture of the nearer density, scaled (or
    // nothing, in a build that could not draw its pictures).
    const QPixmap built = ReadBuilt(BuiltDiagram(devicePixelRatio < 1.5 ? 1 : 2));
    return WithRatio(built.scaled(physical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     devicePixelRatio);
}

QIcon VantorIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addPixmap(ReadBuilt(QStringLiteral(":/pictures/icon-%1.vpix").arg(side)));
    return icon;
}

}  // namespace vantor::ui
