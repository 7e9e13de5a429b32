// How the window comes by its pictures, run at QT_SCALE_FACTOR 1, 2 and 1.5:
// at 1 and 2 it shows the pictures drawn when the program was built and
// loads neither Qt SVG nor any image plugin; at 1.5 it draws the SVG source
// for the screen's pixels. Linux only: it reads the process's memory map.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "shown_window.h"
#include "svg_pictures.h"

namespace {

qreal ScaleFactor() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

bool BuiltPictureScale(qreal factor) { return factor == 1.0 || factor == 2.0; }

// The shared libraries this process has mapped.
QByteArray MappedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

}  // namespace

class PictureLoadingTest : public QObject {
    Q_OBJECT

  private slots:
    // Reading the built pictures must not make Qt look for a plugin that
    // knows their format: that would load every image plugin, and Qt SVG
    // with the SVG one. First, before any other window was shown.
    void LoadsNoSvgAtTheBuiltScales() {
        const QByteArray before = MappedLibraries();
        QVERIFY(!before.isEmpty());
        QVERIFY2(!before.contains("libQt6Svg"), "the test itself must not link Qt SVG");
        vantor::testing::ShownMainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const QByteArray after = MappedLibraries();
        if (BuiltPictureScale(ScaleFactor())) {
            QVERIFY2(!after.contains("libQt6Svg"), "Qt SVG was loaded");
            QVERIFY2(!after.contains("/imageformats/"), "an image plugin was loaded");
        } else {
            QVERIFY2(after.contains("libqsvg"), "the SVG was not drawn through Qt's SVG plugin");
        }
    }

    void ShowsThePictureForTheScreen() {
        vantor::testing::ShownMainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const qreal factor = ScaleFactor();
        QCOMPARE(w.form.devicePixelRatioF(), factor);
        auto* image = w.form.findChild<QLabel*>(QStringLiteral("ImageVantor"));
        QVERIFY(image != nullptr);
        const QPixmap shown = image->pixmap();
        QCOMPARE(shown.devicePixelRatio(), factor);
        QCOMPARE(shown.size(), QSize(int(std::ceil(658 * factor)), int(std::ceil(496 * factor))));
        if (BuiltPictureScale(factor)) {
            // The very picture of the build, pixel for pixel.
            QCOMPARE(shown.toImage(), vantor::ui::DiagramPicture(factor).toImage());
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PictureLoadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "picture_loading_test.moc"
