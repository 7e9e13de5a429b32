// Draws the window's pictures from their SVG sources once, when the program
// is built, so that the window only has to write their pixels at start. They
// are stored in the program's own picture format (ui/qt_common/raw_picture.h):
//   antenna@1x.vpix  the diagram at 658 x 496: lines and shapes unsmoothed, so
//                    that every pixel of them has its element's exact colour;
//                    the texts smoothed, drawn over them as a second layer;
//                    with a palette, as runs of one colour;
//   antenna@2x.vpix  the diagram at twice that density, smoothed throughout,
//                    with a palette (each channel within 4 of the smoothing),
//                    as runs;
//   icon-N.vpix      the icon at N x N pixels, N = 16, 24, 32, 48, 64;
//   antenna@1x.png   the first as PNG, which the start-up benchmark's bare
//                    window shows.
// With --windows it draws instead the pictures of the Windows window, as
// the resource compiler takes them:
//   antenna-D.bmp    the diagram for D dots per inch, with a palette: at 96,
//                    the pixels of antenna@1x.vpix; at 120, 144, 168 and 192,
//                    smoothed as antenna@2x.vpix is, its sides scaled and
//                    rounded as the window scales them;
//   vantor.ico       the icon at 16 to 256 pixels, each size as PNG.
// Usage: render_pictures DIAGRAM.svg ICON.svg OUTPUT_DIR [--windows]
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "raw_picture.h"
#include "svg_layers.h"
#include "window_fonts.h"

namespace {

// A paint engine that hands every drawing call to a painter on an image with
// smoothing off. The SVG renderer turns smoothing on for itself; this is the
// one place where that request is set aside.
class UnsmoothedEngine : public QPaintEngine {
  public:
    explicit UnsmoothedEngine(QPainter& target) : QPaintEngine(AllFeatures), target_(target) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& current) override {
        const DirtyFlags dirty = current.state();
        if (dirty & DirtyPen) target_.setPen(current.pen());
        if (dirty & DirtyBrush) target_.setBrush(current.brush());
        if (dirty & DirtyBrushOrigin) target_.setBrushOrigin(current.brushOrigin());
        if (dirty & DirtyFont) target_.setFont(current.font());
        if (dirty & DirtyBackground) target_.setBackground(current.backgroundBrush());
        if (dirty & DirtyBackgroundMode) target_.setBackgroundMode(current.backgroundMode());
        if (dirty & DirtyTransform) target_.setTransform(current.transform());
        if (dirty & DirtyClipEnabled) target_.setClipping(current.isClipEnabled());
        if (dirty & DirtyClipPath) target_.setClipPath(current.clipPath(), current.clipOperation());
        if (dirty & DirtyClipRegion)
            target_.setClipRegion(current.clipRegion(), current.clipOperation());
        if (dirty & DirtyOpacity) target_.setOpacity(current.opacity());
        if (dirty & DirtyCompositionMode) target_.setCompositionMode(current.compositionMode());
        target_.setRenderHint(QPainter::Antialiasing, false);
    }

    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        switch (mode) {
            case PolylineMode:
                target_.drawPolyline(points, count);
                break;
            case OddEvenMode:
                target_.drawPolygon(points, count, Qt::OddEvenFill);
                break;
            case WindingMode:
            case ConvexMode:
                target_.drawPolygon(points, count, Qt::WindingFill);
                break;
        }
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        target_.drawPixmap(rect, pixmap, source);
    }

  private:
    QPainter& target_;
};

// A paint device of the image's size whose engine is the one above.
class UnsmoothedDevice : public QPaintDevice {
  public:
    UnsmoothedDevice(QImage& image, QPainter& target) : image_(image), engine_(target) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric which) const override {
        switch (which) {
            case PdmWidth:
                return image_.width();
            case PdmHeight:
                return image_.height();
            case PdmWidthMM:
                return image_.widthMM();
            case PdmHeightMM:
                return image_.heightMM();
            case PdmNumColors:
                return image_.colorCount();
            case PdmDepth:
                return image_.depth();
            case PdmDpiX:
                return image_.logicalDpiX();
            case PdmDpiY:
                return image_.logicalDpiY();
            case PdmPhysicalDpiX:
                return image_.physicalDpiX();
            case PdmPhysicalDpiY:
                return image_.physicalDpiY();
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                // Metrics newer Qt versions add (such as the encoded
                // fractional ratio) follow from the ones above.
                return QPaintDevice::metric(which);
        }
    }

  private:
    QImage& image_;
    mutable UnsmoothedEngine engine_;
};

QByteArray ReadFile(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", path);
        std::exit(1);
    }
    return file.readAll();
}

[[noreturn]] void CannotWrite(const QString& path) {
    std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(path));
    std::exit(1);
}

void SavePng(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) CannotWrite(path);
}

void SavePixels(const QImage& image, const QString& path) {
    const QByteArray pixels = vantor::ui::EncodeRawPicture(image);
    QFile file(path);
    if (pixels.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(pixels) != pixels.size() || !file.flush()) {
        CannotWrite(path);
    }
}

// A picture with a palette stays one byte per pixel, a third of the size.
void SaveBmp(const QImage& image, const QString& path) {
    const QImage stored = image.format() == QImage::Format_Indexed8
                              ? image
                              : image.convertToFormat(QImage::Format_RGB888);
    if (!stored.save(path, "BMP")) CannotWrite(path);
}

// An icon file whose images are PNG files, one per side, 32-bit with alpha.
void SaveIco(const QByteArray& svg, const QString& path) {
    QList<QByteArray> images;
    const QList<int> sides{16, 24, 32, 48, 64, 256};
    for (const int side : sides) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(svg);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, side, side));
        }
        if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) CannotWrite(path);
        images.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = sides[i];
        // A side of 256 is written as 0.
        out << quint8(side & 0xff) << quint8(side & 0xff) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images) out.writeRawData(image.constData(), int(image.size()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ico) != ico.size())
        CannotWrite(path);
}

// Renders `svg` over `background` into `physical` pixels.
QImage Smoothed(const QByteArray& svg, QSize physical, const QColor& background,
                QImage::Format format) {
    QImage image(physical, format);
    image.fill(background);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(physical)));
    return image;
}

// The picture brought to fewer colours, keeping the table's black, grey
// (128), white, blue and magenta exact. Step 1 moves only greys (the
// smoothing of the black and grey texts over white), to every other level:
// 0 to 128 to even levels, 128 to 255 to odd ones. A larger step rounds every
// channel to a multiple of it (255 stays 255), at most step / 2 away.
QImage Quantized(const QImage& picture, int step) {
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto channel = [step](int v) { return std::min(255, (v + step / 2) / step * step); };
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
            if (step > 1) {
                row[x] = qRgb(channel(r), channel(g), channel(b));
            } else if (r == g && r == b) {
                const int level = r <= 128 ? (r + 1) / 2 * 2 : 255 - (256 - r) / 2 * 2;
                row[x] = qRgb(level, level, level);
            }
        }
    }
    return image;
}

// The picture with a palette of at most 256 colours, so that it is stored
// as runs of one colour, a tenth of its 32-bit pixels: with the smallest step
// of Quantized that gets there (1 for the unsmoothed scale 1, 8 for the
// smoothed scale 2), or unchanged when none does.
QImage WithPalette(const QImage& picture) {
    for (const int step : {1, 2, 4, 8}) {
        const QImage image = Quantized(picture, step);
        QList<QRgb> table;
        for (int y = 0; y < image.height() && table.size() <= 256; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width() && table.size() <= 256; ++x)
                if (!table.contains(row[x])) table.append(row[x]);
        }
        if (table.size() > 256) continue;
        const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, table,
                                                     Qt::ThresholdDither | Qt::AvoidDither);
        // Every colour is in the table, so no pixel may have moved.
        if (indexed.convertToFormat(QImage::Format_RGB32) == image) return indexed;
    }
    return picture;
}

// The diagram at its own size: the shapes layer unsmoothed, then the texts
// layer smoothed over it.
QImage DiagramAtScaleOne(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter target(&image);
        UnsmoothedDevice device(image, target);
        QSvgRenderer shapes(vantor::ui::SvgLayer(svg, vantor::ui::SvgLayerPart::kShapes));
        QPainter painter(&device);
        shapes.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QSvgRenderer texts(vantor::ui::SvgLayer(svg, vantor::ui::SvgLayerPart::kTexts));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    texts.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    const bool windows = argc == 5 && std::string_view(argv[4]) == "--windows";
    if (argc != 4 && !windows) {
        std::fputs("usage: render_pictures DIAGRAM.svg ICON.svg OUTPUT_DIR [--windows]\n", stderr);
        return 2;
    }
    // Fonts without a screen: the build machine may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The texts in the faces the window itself chooses.
    vantor::ui::TahomaFamily();

    const QByteArray diagram = ReadFile(argv[1]);
    const QByteArray icon = ReadFile(argv[2]);
    const QDir out(QString::fromLocal8Bit(argv[3]));
    QDir().mkpath(out.path());

    const QSize size = QSvgRenderer(diagram).defaultSize();
    const QImage plain = WithPalette(DiagramAtScaleOne(diagram, size));
    if (windows) {
        SaveBmp(plain, out.filePath(QStringLiteral("antenna-96.bmp")));
        for (const int dpi : {120, 144, 168, 192}) {
            // As MulDiv rounds: to nearest, halves away from zero.
            const QSize scaled((size.width() * dpi + 48) / 96, (size.height() * dpi + 48) / 96);
            SaveBmp(WithPalette(Smoothed(diagram, scaled, Qt::white, QImage::Format_RGB32)),
                    out.filePath(QStringLiteral("antenna-%1.bmp").arg(dpi)));
        }
        SaveIco(icon, out.filePath(QStringLiteral("vantor.ico")));
        return 0;
    }
    SavePixels(plain, out.filePath(QStringLiteral("antenna@1x.vpix")));
    SavePng(plain, out.filePath(QStringLiteral("antenna@1x.png")));
    SavePixels(WithPalette(Smoothed(diagram, size * 2, Qt::white, QImage::Format_RGB32)),
               out.filePath(QStringLiteral("antenna@2x.vpix")));
    for (const int side : {16, 24, 32, 48, 64}) {
        SavePixels(
            Smoothed(icon, QSize(side, side), Qt::transparent, QImage::Format_ARGB32_Premultiplied),
            out.filePath(QStringLiteral("icon-%1.vpix").arg(side)));
    }
    return 0;
}
