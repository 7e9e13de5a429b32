#include "svg_pictures.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cmath>

namespace vantor::ui {
namespace {

// The built pictures, by density.
QString BuiltDiagram(int devicePixelRatio) {
    return QStringLiteral(":/pictures/antenna@%1x.png").arg(devicePixelRatio);
}

// A PNG picture of the resources. The format is named and not detected:
// detecting it would load every image plugin (and Qt SVG through one of them)
// to ask each whether it reads PNG.
QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap WithRatio(QPixmap pixmap, qreal devicePixelRatio) {
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace

QPixmap DiagramPicture(qreal devicePixelRatio) {
    if (devicePixelRatio == 1.0 || devicePixelRatio == 2.0) {
        const QPixmap built = ReadPng(BuiltDiagram(int(devicePixelRatio)));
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
    const QPixmap built = ReadPng(BuiltDiagram(devicePixelRatio < 1.5 ? 1 : 2));
    return WithRatio(built.scaled(physical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     devicePixelRatio);
}

QIcon VantorIcon() {
    // Pixmaps read as PNG: QIcon::addFile would detect the files' format.
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addPixmap(ReadPng(QStringLiteral(":/pictures/icon-%1.png").arg(side)));
    return icon;
}

}  // namespace vantor::ui
