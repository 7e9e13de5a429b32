// The pictures the build stores as pixels: each kind the window uses comes
// back pixel for pixel, and anything that is not a whole picture is refused
// rather than read past its end.
#include "raw_picture.h"

#include <QTest>

using vantor::ui::DecodeRawPicture;
using vantor::ui::EncodeRawPicture;

namespace {

// A picture whose every pixel differs from its neighbours, with an odd width
// so that QImage pads its rows and the stored rows are not.
QImage Sample(QImage::Format format) {
    QImage image(7, 3, format);
    if (format == QImage::Format_Indexed8) {
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 128), qRgb(128, 0, 128),
                             qRgb(128, 128, 128)});
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, uint((x + 2 * y) % 5));
    } else {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(30 * x, 80 * y, 200, 60 + 25 * x));
    }
    return image;
}

}  // namespace

class RawPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void KeepsEveryPixel_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("palette (the diagram)") << QImage::Format_Indexed8;
        QTest::newRow("32-bit") << QImage::Format_RGB32;
        QTest::newRow("premultiplied alpha (the icon)") << QImage::Format_ARGB32_Premultiplied;
    }
    void KeepsEveryPixel() {
        QFETCH(QImage::Format, format);
        const QImage image = Sample(format);
        const QByteArray stored = EncodeRawPicture(image);
        const int depthBytes = format == QImage::Format_Indexed8 ? 1 : 4;
        QCOMPARE(stored.size(), 20 + 4 * image.colorCount() + 7 * 3 * depthBytes);
        const QImage back = DecodeRawPicture(stored);
        QCOMPARE(back.format(), format);
        QCOMPARE(back.colorTable(), image.colorTable());
        QCOMPARE(back, image);
    }

    void RefusesWhatItDoesNotStore() {
        QVERIFY(EncodeRawPicture(QImage()).isEmpty());
        QVERIFY(EncodeRawPicture(QImage(4, 4, QImage::Format_RGB888)).isEmpty());
    }

    void RefusesWhatIsNotAWholePicture_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = EncodeRawPicture(Sample(QImage::Format_Indexed8));
        const auto with32 = [&good](int offset, quint32 value) {
            QByteArray bad = good;
            for (int i = 0; i < 4; ++i) bad[offset + i] = char((value >> (8 * i)) & 0xff);
            return bad;
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << good.left(20);
        QTest::newRow("one byte short") << good.chopped(1);
        QTest::newRow("one byte over") << good + QByteArray(1, '\0');
        QTest::newRow("other magic") << QByteArray("XPIV") + good.mid(4);
        QTest::newRow("no width") << with32(4, 0);
        QTest::newRow("huge height") << with32(8, 1u << 30);
        QTest::newRow("unstored format") << with32(12, quint32(QImage::Format_RGB888));
        QTest::newRow("palette without colours") << with32(16, 0);
        QTest::newRow("too many colours") << with32(16, 257);
        QTest::newRow("colours for 32-bit pixels") << with32(12, quint32(QImage::Format_RGB32));
    }
    void RefusesWhatIsNotAWholePicture() {
        QFETCH(QByteArray, data);
        QVERIFY(DecodeRawPicture(data).isNull());
    }
};

QTEST_MAIN(RawPictureTest)
#include "raw_picture_test.moc"
