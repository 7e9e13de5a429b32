// The antenna diagram: its SVG source rendered unscaled into 658 x 496 pixels
// over white, with the platform's and with the window's typeface, and the
// picture the window shows on a plain screen, drawn when the program was built.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "label_bands.h"
#include "svg_layers.h"
#include "svg_pictures.h"
#include "window_fonts.h"

using vantor::diagram_test::kLabelBands;

namespace {

const QSize kPictureSize(658, 496);

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kMagenta = 0xFF00FF;
constexpr QRgb kBlue = 0x0000FF;

QImage Render(QSvgRenderer& renderer, const QColor& canvas) {
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(canvas);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kPictureSize)));
    return image;
}

QImage RenderDiagram(const QColor& canvas) {
    QSvgRenderer renderer(QStringLiteral(VANTOR_DIAGRAM_SVG));
    return Render(renderer, canvas);
}

// Where the drawing's texts put ink, with a margin of one pixel for their
// smoothing: the SVG's texts layer alone, rendered over white. Row by row,
// true for a pixel of a text; empty when the SVG cannot be read.
std::vector<bool> TextsMask() {
    QFile file(QStringLiteral(VANTOR_DIAGRAM_SVG));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSvgRenderer renderer(vantor::ui::SvgLayer(file.readAll(), vantor::ui::SvgLayerPart::kTexts));
    const QImage texts = Render(renderer, Qt::white);
    const int width = kPictureSize.width();
    std::vector<bool> mask(std::size_t(width * kPictureSize.height()), false);
    for (int y = 0; y < kPictureSize.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if ((texts.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (texts.valid(x + dx, y + dy))
                        mask[std::size_t((y + dy) * width + x + dx)] = true;
        }
    }
    return mask;
}

bool IsTableColour(QRgb colour) {
    for (const QRgb c : {kWhite, kGrey, kBlack, kMagenta, kBlue})
        if (colour == c) return true;
    return false;
}

QRgb Rgb(const QImage& image, QPoint point) { return image.pixel(point) & 0xFFFFFF; }

QString Hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// How far `pixel` goes from `background` towards `ink`, from 0 to 1, when it
// is a mix of the two, as along a smoothed edge; -1 when it is no such mix,
// that is, when some other colour shows there.
double Coverage(QRgb pixel, QRgb ink, QRgb background) {
    const int channel[3][3] = {{qRed(pixel), qRed(ink), qRed(background)},
                               {qGreen(pixel), qGreen(ink), qGreen(background)},
                               {qBlue(pixel), qBlue(ink), qBlue(background)}};
    double coverage = -1;
    for (const auto& [p, i, b] : channel) {
        if (i == b) {
            if (std::abs(p - b) > 2) return -1;
            continue;
        }
        const double a = double(p - b) / double(i - b);
        if (a < -0.02 || a > 1.02) return -1;
        if (coverage >= 0 && std::abs(a - coverage) > 0.1) return -1;
        if (coverage < 0) coverage = a;
    }
    return std::max(coverage, 0.0);
}

// The pixels of a horizontal or vertical run from `from` to `to`, both included.
std::vector<QPoint> Run(QPoint from, QPoint to) {
    std::vector<QPoint> points;
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from; p != to; p += step) points.push_back(p);
    points.push_back(to);
    return points;
}

}  // namespace

class AntennaDiagramTest : public QObject {
    Q_OBJECT

  private:
    // The picture drawn with the platform's own faces, and again once the
    // window has chosen its typeface (which may load a Tahoma-compatible face
    // into the application): the texts must fit either way.
    QImage platformFaces_;
    QImage windowFace_;
    // The picture the window shows at scale 1: shapes unsmoothed.
    QImage built_;

    const QImage& Picture(const QByteArray& faces) const {
        return faces == "window face" ? windowFace_ : platformFaces_;
    }
    static void AddFaceColumn() { QTest::addColumn<QByteArray>("faces"); }

  private slots:
    void initTestCase() {
        platformFaces_ = RenderDiagram(Qt::white);
        vantor::ui::TahomaFamily();
        windowFace_ = RenderDiagram(Qt::white);
        built_ = vantor::ui::DiagramPicture(1.0).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void DeclaresThePictureSize() {
        QSvgRenderer renderer(QStringLiteral(VANTOR_DIAGRAM_SVG));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), kPictureSize);
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 658, 496));
        QCOMPARE(windowFace_.size(), kPictureSize);
    }

    // The picture paints every pixel itself: over black it looks exactly as
    // it does over white.
    void IsOpaqueWithAWhiteBackground() {
        const QImage overBlack = RenderDiagram(Qt::black);
        for (int y = 0; y < kPictureSize.height(); ++y) {
            for (int x = 0; x < kPictureSize.width(); ++x) {
                const QPoint p(x, y);
                if (Rgb(overBlack, p) != Rgb(windowFace_, p)) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3 over black, %4 over white")
                                         .arg(x)
                                         .arg(y)
                                         .arg(Hex(Rgb(overBlack, p)), Hex(Rgb(windowFace_, p)))));
                }
            }
        }
        QCOMPARE(Rgb(windowFace_, QPoint(0, 0)), kWhite);
        QCOMPARE(Rgb(windowFace_, QPoint(657, 495)), kWhite);
    }

    void KeepsTheLabelBandsWhite_data() {
        AddFaceColumn();
        QTest::addColumn<QRect>("band");
        for (const char* faces : {"platform faces", "window face"}) {
            for (const auto& band : kLabelBands) {
                QTest::addRow("%s, %s", band.label, faces) << QByteArray(faces) << band.rect();
            }
        }
    }
    void KeepsTheLabelBandsWhite() {
        QFETCH(QByteArray, faces);
        QFETCH(QRect, band);
        const QImage& picture = Picture(faces);
        QVERIFY(QRect(QPoint(0, 0), kPictureSize).contains(band));
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                const QRgb colour = Rgb(picture, QPoint(x, y));
                if (colour != kWhite) {
                    QFAIL(qPrintable(
                        QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Hex(colour))));
                }
            }
        }
    }

    // Points on horizontal or vertical parts, or well inside thick ones, where
    // the renderer's smoothing leaves the element's own colour.
    void DrawsElementsInTheirColours_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("ground line") << QPoint(300, 475) << kBlack;
        QTest::newRow("tall mast fill") << QPoint(46, 300) << kGrey;
        QTest::newRow("tall mast left side") << QPoint(40, 300) << kBlack;
        QTest::newRow("tall mast right side") << QPoint(52, 300) << kBlack;
        QTest::newRow("tall mast top") << QPoint(46, 61) << kBlack;
        QTest::newRow("tall mast foot on the ground") << QPoint(46, 474) << kGrey;
        QTest::newRow("short mast fill") << QPoint(605, 430) << kGrey;
        QTest::newRow("short mast right side") << QPoint(611, 430) << kBlack;
        QTest::newRow("short mast top") << QPoint(605, 392) << kBlack;
        QTest::newRow("second spacer") << QPoint(219, 174) << kMagenta;
        QTest::newRow("fourth spacer") << QPoint(429, 295) << kMagenta;
        QTest::newRow("middle spacer between the boxes") << QPoint(326, 237) << kMagenta;
        QTest::newRow("left end spacer, inner half") << QPoint(123, 118) << kMagenta;
        QTest::newRow("left triangle, top side") << QPoint(100, 78) << kBlue;
        QTest::newRow("right triangle, base side") << QPoint(540, 394) << kBlue;
        QTest::newRow("drop line") << QPoint(512, 440) << kBlue;
        QTest::newRow("drop line over the ground") << QPoint(512, 475) << kBlue;
        QTest::newRow("drop line below the ground") << QPoint(512, 476) << kBlue;
        QTest::newRow("upper conductor broken by the load box") << QPoint(373, 211) << kWhite;
        QTest::newRow("lower conductor broken by the balun box") << QPoint(321, 284) << kWhite;
        QTest::newRow("feed cable") << QPoint(100, 430) << kBlack;
        QTest::newRow("feed cable in front of the tall mast") << QPoint(46, 441) << kBlack;
        QTest::newRow("H line in front of the feed cable") << QPoint(20, 446) << kGrey;
        QTest::newRow("H line") << QPoint(20, 200) << kGrey;
        QTest::newRow("H arrowhead, wider than its line") << QPoint(21, 92) << kGrey;
        QTest::newRow("H extension line, top") << QPoint(30, 79) << kGrey;
        QTest::newRow("H extension line over the ground") << QPoint(30, 475) << kGrey;
        QTest::newRow("1,85m line") << QPoint(570, 440) << kGrey;
        QTest::newRow("1,85m extension line over the ground") << QPoint(580, 475) << kGrey;
        QTest::newRow("table, left side") << QPoint(204, 430) << kBlack;
        QTest::newRow("table, top side") << QPoint(300, 401) << kBlack;
        QTest::newRow("table, right side") << QPoint(410, 430) << kBlack;
        QTest::newRow("table, bottom side") << QPoint(300, 470) << kBlack;
    }
    void DrawsElementsInTheirColours() {
        QFETCH(QPoint, point);
        QFETCH(QRgb, colour);
        QCOMPARE(Hex(Rgb(windowFace_, point)), Hex(colour));
        QCOMPARE(Hex(Rgb(built_, point)), Hex(colour));
    }

    // Slanted 1-px lines are smoothed: a short run across the line must meet
    // only the line's colour mixed with what lies behind it, and at least one
    // pixel mostly covered by the line.
    void DrawsSlantedLinesInTheirColours_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRgb>("background");
        QTest::newRow("upper conductor")
            << QPoint(200, 108) << QPoint(200, 116) << kBlack << kWhite;
        QTest::newRow("lower conductor")
            << QPoint(150, 181) << QPoint(150, 189) << kBlack << kWhite;
        QTest::newRow("left end spacer, middle line")
            << QPoint(119, 117) << QPoint(123, 117) << kBlack << kMagenta;
        QTest::newRow("right end spacer, middle line")
            << QPoint(529, 354) << QPoint(533, 354) << kBlack << kMagenta;
        QTest::newRow("left triangle, slanted side")
            << QPoint(72, 120) << QPoint(80, 120) << kBlue << kWhite;
        QTest::newRow("right triangle, slanted side")
            << QPoint(574, 350) << QPoint(582, 350) << kBlue << kWhite;
        QTest::newRow("left tie line") << QPoint(70, 165) << QPoint(70, 173) << kBlue << kWhite;
        QTest::newRow("load box, upper side")
            << QPoint(355, 184) << QPoint(355, 190) << kBlack << kWhite;
        QTest::newRow("balun box, upper side")
            << QPoint(320, 270) << QPoint(320, 276) << kBlack << kWhite;
        QTest::newRow("T line") << QPoint(300, 132) << QPoint(300, 138) << kGrey << kWhite;
        QTest::newRow("T extension line") << QPoint(71, 40) << QPoint(79, 40) << kGrey << kWhite;
        QTest::newRow("left A line") << QPoint(144, 150) << QPoint(152, 150) << kGrey << kWhite;
        QTest::newRow("right B line") << QPoint(400, 355) << QPoint(400, 363) << kGrey << kWhite;
    }
    void DrawsSlantedLinesInTheirColours() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRgb, colour);
        QFETCH(QRgb, background);
        double strongest = 0;
        for (const QPoint p : Run(from, to)) {
            const double coverage = Coverage(Rgb(windowFace_, p), colour, background);
            if (coverage < 0) {
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, no mix of %4 and %5")
                                     .arg(p.x())
                                     .arg(p.y())
                                     .arg(Hex(Rgb(windowFace_, p)), Hex(colour), Hex(background))));
            }
            strongest = std::max(strongest, coverage);
        }
        QVERIFY2(strongest >= 0.5, qPrintable(QStringLiteral("strongest %1").arg(strongest)));
    }

    // The built picture at scale 1 is the source drawn as the window shows
    // it: its size, and its texts where the source has them.
    void BuildsThePlainScreenPicture() {
        QCOMPARE(vantor::ui::DiagramPicture(1.0).devicePixelRatio(), 1.0);
        QCOMPARE(built_.size(), kPictureSize);
        const QPixmap dense = vantor::ui::DiagramPicture(2.0);
        QCOMPARE(dense.devicePixelRatio(), 2.0);
        QCOMPARE(dense.size(), kPictureSize * 2);
    }

    // Lines and shapes are drawn without smoothing: outside the texts (and
    // one pixel of margin for their smoothing) every pixel of the built
    // picture has a colour of the table.
    void GivesEveryShapePixelATableColour() {
        const std::vector<bool> texts = TextsMask();
        QVERIFY(!texts.empty());
        QSet<QRgb> colours;
        int outside = 0;
        for (int y = 0; y < kPictureSize.height(); ++y) {
            for (int x = 0; x < kPictureSize.width(); ++x) {
                const QRgb colour = Rgb(built_, QPoint(x, y));
                colours.insert(colour);
                if (texts[std::size_t(y * kPictureSize.width() + x)]) continue;
                if (!IsTableColour(colour) && ++outside <= 5)
                    qWarning("(%d, %d) is %s", x, y, qPrintable(Hex(colour)));
            }
        }
        qInfo("built picture: %d colours in all, texts included", int(colours.size()));
        QCOMPARE(outside, 0);
    }

    // Sampled along its length, away from crossings and arrowheads, each
    // slanted element has its exact colour at every step: for a 1-px line in
    // one of the three pixels across the ideal line, for a spacer bar in all
    // three; and the three are all table colours.
    void KeepsSlantedLinesInTheirColoursAlongTheirLength_data() {
        QTest::addColumn<QLineF>("line");  // in pixel centres
        QTest::addColumn<double>("from");  // the sampled part, 0 to 1
        QTest::addColumn<double>("to");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<bool>("bar");
        // clang-format off
        const struct { const char* name; QLineF line; double from, to; QRgb colour; bool bar; } rows[] = {
            // The conductors in four parts: the A lines cross them (at 0.085
            // and 0.89 of their length) and the boxes break them.
            {"upper conductor, left end",              {143, 79, 553, 316},  0.02, 0.07, kBlack,   false},
            {"upper conductor, left of the load box",  {143, 79, 553, 316},  0.10, 0.40, kBlack,   false},
            {"upper conductor, right of the load box", {143, 79, 553, 316},  0.60, 0.87, kBlack,   false},
            {"upper conductor, right end",             {143, 79, 553, 316},  0.91, 0.98, kBlack,   false},
            {"lower conductor, left end",              {99, 156, 509, 392},  0.02, 0.07, kBlack,   false},
            {"lower conductor, left of the balun box", {99, 156, 509, 392},  0.10, 0.40, kBlack,   false},
            {"lower conductor, right of the balun box",{99, 156, 509, 392},  0.60, 0.87, kBlack,   false},
            {"lower conductor, right end",             {99, 156, 509, 392},  0.91, 0.98, kBlack,   false},
            {"second spacer",                          {241, 135, 197, 213}, 0.10, 0.90, kMagenta, true},
            {"fourth spacer",                          {451, 257, 407, 333}, 0.10, 0.90, kMagenta, true},
            {"left end spacer, middle line",           {143, 79, 99, 156},   0.10, 0.90, kBlack,   false},
            {"right end spacer, middle line",          {553, 316, 509, 392}, 0.10, 0.90, kBlack,   false},
            {"left triangle, slanted side",            {52, 78, 96, 155},    0.10, 0.90, kBlue,    false},
            {"right triangle, slanted side",           {600, 394, 556, 317}, 0.10, 0.90, kBlue,    false},
            {"left tie line",                          {96, 155, 52, 179},   0.10, 0.85, kBlue,    false},
            {"T line, left part",                      {90, 14, 638, 330},   0.04, 0.45, kGrey,    false},
            {"T line, right part",                     {90, 14, 638, 330},   0.55, 0.96, kGrey,    false},
            {"T extension line, left",                 {53, 78, 95, 5},      0.05, 0.80, kGrey,    false},
            {"T extension line, right",                {601, 393, 644, 320}, 0.05, 0.80, kGrey,    false},
            {"left A line",                            {178, 98, 133, 176},  0.25, 0.75, kGrey,    false},
            {"right A line",                           {509, 289, 464, 367}, 0.25, 0.75, kGrey,    false},
            {"left B line",                            {85.3, 180, 269.9, 286}, 0.10, 0.90, kGrey, false},
            {"right B line",                           {312.4, 307, 495.5, 413}, 0.10, 0.90, kGrey, false},
            {"left B extension line, end spacer",      {99, 156, 79, 191},   0.15, 0.85, kGrey,    false},
            {"right B extension line, end spacer",     {508, 392, 489, 424}, 0.15, 0.85, kGrey,    false},
        };
        // clang-format on
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.line << row.from << row.to << row.colour << row.bar;
        }
    }
    void KeepsSlantedLinesInTheirColoursAlongTheirLength() {
        QFETCH(QLineF, line);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QRgb, colour);
        QFETCH(bool, bar);
        // One step per pixel along the major axis; the three pixels across.
        const bool steep = std::abs(line.dy()) > std::abs(line.dx());
        const double length = steep ? std::abs(line.dy()) : std::abs(line.dx());
        const QPoint across = steep ? QPoint(1, 0) : QPoint(0, 1);
        int steps = 0;
        for (double t = from; t <= to; t += 1.0 / length, ++steps) {
            const QPointF ideal = line.pointAt(t);
            const QPoint centre(int(std::lround(ideal.x())), int(std::lround(ideal.y())));
            int exact = 0;
            for (const QPoint p : {centre - across, centre, centre + across}) {
                const QRgb pixel = Rgb(built_, p);
                if (!IsTableColour(pixel)) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, no colour of the table")
                                         .arg(p.x())
                                         .arg(p.y())
                                         .arg(Hex(pixel))));
                }
                if (pixel == colour) ++exact;
            }
            if (exact < (bar ? 3 : 1)) {
                QFAIL(qPrintable(QStringLiteral("around (%1, %2): %3 of 3 pixels are %4")
                                     .arg(centre.x())
                                     .arg(centre.y())
                                     .arg(exact)
                                     .arg(Hex(colour))));
            }
        }
        QVERIFY(steps >= 10);
    }

    // Each text shows in its colour, smoothed over white, in the place where it
    // belongs: the rectangle holds nothing else, and some pixel is ink.
    void WritesEachText_data() {
        AddFaceColumn();
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QRgb>("colour");
        struct Text {
            const char* name;
            QRect place;
            QRgb colour;
        };
        const Text texts[] = {
            {"Charge in the load box", QRect(QPoint(338, 190), QPoint(362, 206)), kBlack},
            {"Balun in the balun box", QRect(QPoint(296, 268), QPoint(312, 280)), kBlack},
            {"letter H", QRect(QPoint(3, 273), QPoint(14, 280)), kGrey},
            {"letter T", QRect(QPoint(366, 156), QPoint(375, 167)), kGrey},
            {"left letter A", QRect(QPoint(141, 128), QPoint(152, 136)), kGrey},
            {"right letter A", QRect(QPoint(472, 320), QPoint(483, 328)), kGrey},
            {"left letter B", QRect(QPoint(177, 218), QPoint(187, 230)), kGrey},
            {"right letter B", QRect(QPoint(403, 345), QPoint(413, 357)), kGrey},
            {"1,85m", QRect(QPoint(524, 417), QPoint(562, 426)), kGrey},
            {"Cable 50 ohms", QRect(QPoint(59, 403), QPoint(140, 412)), kBlack},
            {"Charge", QRect(QPoint(209, 405), QPoint(250, 414)), kBlack},
            {"Impedance", QRect(QPoint(281, 405), QPoint(340, 414)), kBlack},
            {"Balun", QRect(QPoint(370, 405), QPoint(399, 414)), kBlack},
            {"650 ohms", QRect(QPoint(209, 424), QPoint(255, 433)), kBlack},
            {"600 ohms", QRect(QPoint(281, 424), QPoint(327, 433)), kBlack},
            {"12 : 1", QRect(QPoint(370, 424), QPoint(399, 433)), kBlack},
            {"500 ohms", QRect(QPoint(209, 440), QPoint(255, 449)), kBlack},
            {"450 ohms", QRect(QPoint(281, 440), QPoint(327, 449)), kBlack},
            {"9 : 1", QRect(QPoint(375, 440), QPoint(399, 449)), kBlack},
            {"390 ohms", QRect(QPoint(209, 456), QPoint(255, 465)), kBlack},
            {"300 ohms", QRect(QPoint(281, 456), QPoint(327, 465)), kBlack},
            {"6 : 1", QRect(QPoint(375, 456), QPoint(399, 465)), kBlack},
            {"note on the load's power", QRect(QPoint(72, 481), QPoint(520, 490)), kBlack},
        };
        for (const char* faces : {"platform faces", "window face"}) {
            for (const Text& text : texts) {
                QTest::addRow("%s, %s", text.name, faces)
                    << QByteArray(faces) << text.place << text.colour;
            }
        }
    }
    void WritesEachText() {
        QFETCH(QByteArray, faces);
        QFETCH(QRect, place);
        QFETCH(QRgb, colour);
        const QImage& picture = Picture(faces);
        double strongest = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                const QRgb pixel = Rgb(picture, QPoint(x, y));
                const double coverage = Coverage(pixel, colour, kWhite);
                if (coverage < 0) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, no mix of %4 and white")
                                         .arg(x)
                                         .arg(y)
                                         .arg(Hex(pixel), Hex(colour))));
                }
                strongest = std::max(strongest, coverage);
            }
        }
        QVERIFY2(strongest >= 0.75, qPrintable(QStringLiteral("strongest %1").arg(strongest)));
    }

    // "Puissance de la charge :  minimum ..." has one blank before the colon
    // and two after it: the gap after the colon is the note's widest.
    void KeepsBothBlanksAfterTheColon_data() {
        AddFaceColumn();
        QTest::newRow("platform faces") << QByteArray("platform faces");
        QTest::newRow("window face") << QByteArray("window face");
    }
    void KeepsBothBlanksAfterTheColon() {
        QFETCH(QByteArray, faces);
        const QImage& picture = Picture(faces);
        // Columns of the note's rows without ink; gaps inside a word are at
        // most 2 px wide, gaps between words at least 4.
        std::vector<int> wordGaps;
        int blankColumns = -1;  // -1 until the first ink
        for (int x = 60; x < kPictureSize.width(); ++x) {
            bool ink = false;
            for (int y = 478; y <= 494; ++y) ink = ink || qGray(picture.pixel(x, y)) < 192;
            if (!ink) {
                if (blankColumns >= 0) ++blankColumns;
                continue;
            }
            if (blankColumns >= 4) wordGaps.push_back(blankColumns);
            blankColumns = 0;
        }
        // 13 words and the colon: 12 gaps; the fifth follows the colon.
        QCOMPARE(wordGaps.size(), std::size_t(12));
        for (std::size_t i = 0; i < wordGaps.size(); ++i) {
            if (i == 4) continue;
            QVERIFY2(wordGaps[4] >= wordGaps[i] + 2,
                     qPrintable(QStringLiteral("gap after the colon %1 px, gap %2 %3 px")
                                    .arg(wordGaps[4])
                                    .arg(i + 1)
                                    .arg(wordGaps[i])));
        }
    }
};

QTEST_MAIN(AntennaDiagramTest)
#include "antenna_diagram_test.moc"
