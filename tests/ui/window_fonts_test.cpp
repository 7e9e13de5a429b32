#include "window_fonts.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QString kPrompt = QStringLiteral("Frequence la plus basse pour la Vantor  :");

// The darkness of `text` drawn in black on white in `font`: the sum over
// all pixels of (255 - grey level), so a heavier stroke counts for more.
qint64 Ink(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8,
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 4 + metrics.ascent(), text);
    }
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) ink += 255 - row[x];
    }
    return ink;
}

}  // namespace

class WindowFontsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void BoldTextsHoldABoldFacesInk_data();
    void BoldTextsHoldABoldFacesInk();
    void BoldKeepsTahomaBoldWidths();
    void BoldInkStaysWithinTheTextsWidth();
    void RegistersOnceAndKeepsTheFamily();
};

void WindowFontsTest::initTestCase() {
    // What registering the faces adds to a start, once the system's font
    // list is read (which any first text needs anyway): printed, not judged.
    QFontDatabase::families();
    QElapsedTimer timer;
    timer.start();
    const QString family = vantor::ui::TahomaFamily();
    qInfo("choosing the family %s took %.2f ms", qPrintable(family),
          static_cast<double>(timer.nsecsElapsed()) / 1e6);
    if (family != QStringLiteral("Tahoma")) {
        QSKIP(
            "no Tahoma: neither the system's nor the program's own faces (built without "
            "fonts-wine and python3-fontforge)");
    }
}

void WindowFontsTest::BoldTextsHoldABoldFacesInk_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("prompt, 16 px") << kPrompt << 16;
    QTest::newRow("Mhz, 16 px") << QStringLiteral("Mhz") << 16;
    QTest::newRow("field, 16 px") << QStringLiteral("7.100") << 16;
    QTest::newRow("title, 15 px") << QStringLiteral("Vantor pour 7.100 Mhz a 35.500 Mhz.") << 15;
}

void WindowFontsTest::BoldTextsHoldABoldFacesInk() {
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    const qint64 bold = Ink(text, vantor::ui::TahomaFont(pixelSize, true));
    const qint64 regular = Ink(text, vantor::ui::TahomaFont(pixelSize, false));
    const double ratio = double(bold) / double(regular);
    qInfo("%s: bold ink %lld, regular %lld, ratio %.2f", qPrintable(text), bold, regular, ratio);
    // A real bold face holds about 1.8 times the ink of its regular face.
    QVERIFY2(ratio >= 1.5, qPrintable(QStringLiteral("ink ratio %1").arg(ratio)));
}

void WindowFontsTest::BoldKeepsTahomaBoldWidths() {
    const QFontMetrics bold(vantor::ui::TahomaFont(16, true));
    const int width = bold.horizontalAdvance(kPrompt);
    qInfo("prompt: %d px wide in bold at 16 px", width);
    // The prompt's design width is 326 px; the field begins at x = 343.
    QVERIFY2(width >= 325 && width <= 327, qPrintable(QString::number(width)));
    QCOMPARE(bold.horizontalAdvance(QStringLiteral("Mhz")), 33);
    // Both styles come from the Tahoma family, not from a synthesised bold.
    QCOMPARE(QFontInfo(vantor::ui::TahomaFont(16, true)).family(), QStringLiteral("Tahoma"));
    QVERIFY(QFontInfo(vantor::ui::TahomaFont(16, true)).bold());
    QVERIFY(!QFontInfo(vantor::ui::TahomaFont(15, false)).bold());
    QCOMPARE(vantor::ui::TahomaTextHeight(16), 19);
}

void WindowFontsTest::BoldInkStaysWithinTheTextsWidth() {
    // A label is as wide as its text's advance and clips what lies beyond,
    // so heavier stems must not push a first or last glyph out of it.
    for (const int pixelSize : {15, 16}) {
        const QFont font = vantor::ui::TahomaFont(pixelSize, true);
        const QFontMetrics metrics(font);
        for (const QString& text :
             {QStringLiteral("Vantor"), QStringLiteral("AVWY"), QStringLiteral("Mhz"),
              QStringLiteral("7.100"), QStringLiteral("Tx")}) {
            const int width = metrics.horizontalAdvance(text);
            QImage image(width + 20, metrics.height(), QImage::Format_Grayscale8);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(10, metrics.ascent(), text);
            }
            int outside = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const bool inBox = x >= 10 && x < 10 + width;
                    if (!inBox && image.pixelColor(x, y).lightness() < 200) ++outside;
                }
            }
            QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 at %2 px: %3 dark pixels outside")
                                                  .arg(text)
                                                  .arg(pixelSize)
                                                  .arg(outside)));
        }
    }
}

void WindowFontsTest::RegistersOnceAndKeepsTheFamily() {
    const QStringList before = QFontDatabase::families();
    QVERIFY(vantor::ui::RegisterWindowFaces());
    QVERIFY(vantor::ui::RegisterWindowFaces());
    QCOMPARE(QFontDatabase::families(), before);
    QCOMPARE(vantor::ui::TahomaFamily(), QStringLiteral("Tahoma"));
}

QTEST_MAIN(WindowFontsTest)
#include "window_fonts_test.moc"
