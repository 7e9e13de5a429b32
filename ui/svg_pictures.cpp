#include "svg_pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace vantor::ui {

QPixmap RenderSvg(const QString& path, QSize logicalSize, qreal devicePixelRatio,
                  const QColor& background) {
    const QSize physical(int(std::ceil(logicalSize.width() * devicePixelRatio)),
                         int(std::ceil(logicalSize.height() * devicePixelRatio)));
    QPixmap pixmap(physical);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(background);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pixmap;
}

QIcon VantorIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(
            RenderSvg(QString::fromLatin1(kIconResource), QSize(side, side), 1.0, Qt::transparent));
    }
    return icon;
}

}  // namespace vantor::ui
