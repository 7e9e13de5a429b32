#include "svg_pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace vantor::ui {
namespace {

QPixmap Render(QSvgRenderer& renderer, QSize logicalSize, qreal devicePixelRatio,
               const QColor& background) {
    const QSize physical(int(std::ceil(logicalSize.width() * devicePixelRatio)),
                         int(std::ceil(logicalSize.height() * devicePixelRatio)));
    QPixmap pixmap(physical);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pixmap;
}

}  // namespace

QPixmap RenderSvg(const QString& path, QSize logicalSize, qreal devicePixelRatio,
                  const QColor& background) {
    QSvgRenderer renderer(path);
    return Render(renderer, logicalSize, devicePixelRatio, background);
}

QIcon VantorIcon() {
    // One parse for every size, and only the sizes of title bars and task
    // bars: the desktop takes the installed scalable icon for larger views,
    // and drawing big pixmaps here would slow the start for nothing.
    QSvgRenderer renderer(QString::fromLatin1(kIconResource));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addPixmap(Render(renderer, QSize(side, side), 1.0, Qt::transparent));
    return icon;
}

}  // namespace vantor::ui
