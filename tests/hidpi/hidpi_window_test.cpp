// The window on a dense screen: run with QT_SCALE_FACTOR set (2, 1.5). The
// whole window scales as one, so in logical pixels every control keeps its
// place, and the diagram is drawn for the screen's pixels, not enlarged.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

#include "UnitMain.h"
#include "shown_window.h"

namespace {

constexpr QSize kClientSize{678, 539};
const QRect kPictureArea{QPoint(8, 38), QSize(658, 496)};

// The factor the test runs at; the test is pointless without one above 1.
qreal ScaleFactor() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

QSize Scaled(QSize logical, qreal factor) {
    return {int(std::ceil(logical.width() * factor)), int(std::ceil(logical.height() * factor))};
}

// The diagram drawn straight from its file for a screen of `factor`:
// what a sharp picture looks like.
QImage DiagramAt(qreal factor) {
    QImage image(Scaled(kPictureArea.size(), factor), QImage::Format_RGB32);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(VANTOR_DIAGRAM_SVG));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kPictureArea.size())));
    return image;
}

// The diagram drawn for a plain screen and then enlarged, smoothly, to the
// dense screen's pixels: the blurred picture the window must not show.
QImage EnlargedDiagram(qreal factor) {
    const QImage plain = DiagramAt(1.0);
    return plain.scaled(Scaled(kPictureArea.size(), factor), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// Share of pixels, in per mille, whose colour differs by more than a
// rounding step in some channel.
double DifferingPerMille(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1000.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            const int d = std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                                    std::abs(qGreen(p[column]) - qGreen(q[column])),
                                    std::abs(qBlue(p[column]) - qBlue(q[column]))});
            if (d > 8) ++differing;
        }
    }
    return 1000.0 * double(differing) / double(qint64(x.width()) * x.height());
}

struct ShownWindow : vantor::testing::ShownMainWindow {
    QWidget* control(const char* name) const {
        return form.findChild<QWidget*>(QString::fromLatin1(name));
    }
};

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void ScalesTheWholeWindowAsOne();
    void KeepsTheControlsAtTheirPlaces_data();
    void KeepsTheControlsAtTheirPlaces();
    void KeepsTheResultsOnThePicture();
    void DrawsThePictureForTheScreensPixels();
};

void HighDensityTest::initTestCase() {
    QVERIFY2(ScaleFactor() > 1.0, "run with QT_SCALE_FACTOR above 1");
}

void HighDensityTest::ScalesTheWholeWindowAsOne() {
    ShownWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const qreal factor = ScaleFactor();
    QCOMPARE(w.form.devicePixelRatioF(), factor);
    QCOMPARE(w.form.size(), kClientSize);

    const QPixmap grab = w.form.grab();
    QCOMPARE(grab.devicePixelRatio(), factor);
    QCOMPARE(grab.size(), (QSizeF(kClientSize) * factor).toSize());
}

void HighDensityTest::KeepsTheControlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    const struct {
        const char* name;
        QPoint place;
    } rows[] = {
        {"LabelTitre", {192, 45}}, {"LabelB1", {112, 277}},  {"LabelB2", {344, 405}},
        {"LabelA1", {192, 85}},    {"LabelA2", {520, 269}},  {"LabelH", {72, 340}},
        {"LabelT", {392, 181}},    {"LabelH2", {72, 365}},   {"LabelL1", {445, 95}},
        {"LabelL2", {457, 116}},   {"ImageVantor", {8, 38}}, {"EditFr", {343, 5}},
        {"BpCalcule", {536, 7}},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.place;
    }
}

void HighDensityTest::KeepsTheControlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    ShownWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QWidget* control = w.control(qPrintable(name));
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(control->pos(), place);
    if (name == QLatin1String("ImageVantor")) QCOMPARE(control->size(), kPictureArea.size());
}

// After a calculation every result label has grown to the right of its
// corner and still lies inside the picture, as on a plain screen.
void HighDensityTest::KeepsTheResultsOnThePicture() {
    ShownWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    auto* button = qobject_cast<QPushButton*>(w.control("BpCalcule"));
    QVERIFY(button != nullptr);
    button->click();
    for (const char* name : {"LabelTitre", "LabelB1", "LabelB2", "LabelA1", "LabelA2", "LabelH",
                             "LabelH2", "LabelT", "LabelL1", "LabelL2"}) {
        auto* label = qobject_cast<QLabel*>(w.control(name));
        QVERIFY2(label != nullptr, name);
        QVERIFY2(!label->text().isEmpty(), name);
        QVERIFY2(kPictureArea.contains(label->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves the picture")
                                .arg(QLatin1String(name))
                                .arg(label->x())
                                .arg(label->y())
                                .arg(label->width())
                                .arg(label->height())));
    }
}

// The picture holds one pixel per screen pixel, and what the window shows
// is the diagram drawn at that density, not a plain picture enlarged: the
// result labels are empty at start, so the picture area shows the diagram
// alone.
void HighDensityTest::DrawsThePictureForTheScreensPixels() {
    ShownWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const qreal factor = ScaleFactor();
    auto* image = qobject_cast<QLabel*>(w.control("ImageVantor"));
    QVERIFY(image != nullptr);
    const QPixmap pixmap = image->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), factor);
    QCOMPARE(pixmap.size(), Scaled(kPictureArea.size(), factor));

    const QImage grab = w.form.grab().toImage();
    const QRect physical(QPoint(int(std::ceil(kPictureArea.x() * factor)),
                                int(std::ceil(kPictureArea.y() * factor))),
                         Scaled(kPictureArea.size(), factor));
    const QImage shown = grab.copy(physical);

    const double fromSharp = DifferingPerMille(shown, DiagramAt(factor));
    const double fromEnlarged = DifferingPerMille(shown, EnlargedDiagram(factor));
    qInfo("pixels differing from the sharp diagram: %.2f per mille, from the enlarged one: %.2f",
          fromSharp, fromEnlarged);
    QVERIFY2(fromSharp < 1.0, "the picture differs from the diagram drawn at the screen's density");
    // The check above can tell the two apart only if enlarging shows.
    QVERIFY(fromEnlarged > 20.0);
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_window_test.moc"
