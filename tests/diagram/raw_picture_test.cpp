// The pictures the build stores: each kind the window uses comes back pixel
// for pixel, and anything that is not a whole picture is refused rather than
// read or written past its end.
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

// A picture of one colour: a single run, across all its rows.
QImage Plain(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 128)});
    image.fill(0u);
    return image;
}

// The picture's bytes with a 32-bit field changed.
QByteArray With32(QByteArray data, int offset, quint32 value) {
    for (int i = 0; i < 4; ++i) data[offset + i] = char((value >> (8 * i)) & 0xff);
    return data;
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
        // 21 pixels: as runs, each its own (no pixel repeats the one
        // before it, across row ends too), an index and a length byte each.
        const bool runs = format == QImage::Format_Indexed8;
        QCOMPARE(stored.size(), 20 + 4 * image.colorCount() + 7 * 3 * (runs ? 2 : 4));
        const QImage back = DecodeRawPicture(stored);
        QCOMPARE(back.format(), runs ? QImage::Format_RGB32 : format);
        QCOMPARE(back, image.convertToFormat(back.format()));
    }

    // Runs go on across row ends, and their lengths take as many 7-bit
    // groups as they need: 1 below 129 pixels, 2 up to 16,384, 3 beyond.
    void StoresLongRunsInFewBytes_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("runBytes");
        QTest::newRow("one group: 128 pixels") << Plain(64, 2) << 2;
        QTest::newRow("two groups: 129 pixels") << Plain(129, 1) << 3;
        QTest::newRow("two groups, across rows: 16,384") << Plain(128, 128) << 3;
        QTest::newRow("three groups: 16,385") << Plain(16385, 1) << 4;
        QImage dotted = Plain(300, 200);
        dotted.setPixel(150, 100, 1);  // runs of 30,150, 1 and 29,849 pixels
        QTest::newRow("a dot amid long runs") << dotted << 4 + 2 + 4;
    }
    void StoresLongRunsInFewBytes() {
        QFETCH(QImage, image);
        QFETCH(int, runBytes);
        const QByteArray stored = EncodeRawPicture(image);
        QCOMPARE(stored.size(), 20 + 4 * 2 + runBytes);
        QCOMPARE(DecodeRawPicture(stored), image.convertToFormat(QImage::Format_RGB32));
    }

    void RefusesWhatItDoesNotStore() {
        QVERIFY(EncodeRawPicture(QImage()).isEmpty());
        QVERIFY(EncodeRawPicture(QImage(4, 4, QImage::Format_RGB888)).isEmpty());
        // A run comes back as opaque 32-bit pixels, which cannot carry it.
        QImage translucent = Plain(4, 4);
        translucent.setColor(1, qRgba(0, 0, 128, 100));
        QVERIFY(EncodeRawPicture(translucent).isEmpty());
    }

    void RefusesWhatIsNotAWholePicture_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = EncodeRawPicture(Sample(QImage::Format_Indexed8));
        const auto with32 = [&good](int offset, quint32 value) {
            return With32(good, offset, value);
        };
        const QByteArray pixels = EncodeRawPicture(Sample(QImage::Format_RGB32));
        // Plain(2, 1): header and table (28 bytes), then one run: index 0, length 2.
        const QByteArray run = EncodeRawPicture(Plain(2, 1));
        const QByteArray header = run.left(28);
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
        QTest::newRow("32-bit pixels, one byte short") << pixels.chopped(1);
        QTest::newRow("32-bit pixels, one row over") << pixels + QByteArray(7 * 4, '\0');
        QTest::newRow("colour beyond the table") << header + QByteArray("\x02\x01", 2);
        QTest::newRow("runs short of the picture") << header + QByteArray("\x00\x00", 2);
        QTest::newRow("a run past the picture") << header + QByteArray("\x00\x02", 2);
        QTest::newRow("runs past the picture") << run + QByteArray("\x01\x00", 2);
        QTest::newRow("length cut short") << header + QByteArray("\x00\x81", 2);
        QTest::newRow("length of six groups")
            << header + QByteArray("\x00\x81\x80\x80\x80\x80\x00", 7);
        QTest::newRow("no runs") << header;
    }
    void RefusesWhatIsNotAWholePicture() {
        QFETCH(QByteArray, data);
        QVERIFY(DecodeRawPicture(data).isNull());
    }
};

QTEST_MAIN(RawPictureTest)
#include "raw_picture_test.moc"
