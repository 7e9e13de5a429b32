// The result labels over the antenna diagram in the running window: after a
// calculation every glyph of every label lies on white picture pixels, so no
// value is written over the drawing.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "UnitMain.h"
#include "label_bands.h"
#include "shown_window.h"

using vantor::diagram_test::kLabelBands;
using vantor::diagram_test::kPictureOrigin;

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

QString Hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The window's pixels over the picture, in picture coordinates.
QImage GrabPictureArea(TFormMain& form, const QRect& area) {
    return form.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

using ShownWindow = vantor::testing::ShownMainWindow;

}  // namespace

class LabelsOverDiagramTest : public QObject {
    Q_OBJECT

  private slots:
    void GlyphsLieOnWhite_data() {
        QTest::addColumn<QString>("frequency");
        for (const char* frequency : {"1.8", "3.5", "7.100", "14", "28"}) {
            QTest::newRow(frequency) << QString::fromLatin1(frequency);
        }
    }
    void GlyphsLieOnWhite() {
        QFETCH(QString, frequency);
        ShownWindow window;
        TFormMain& form = window.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto* picture = form.findChild<QLabel*>(QStringLiteral("ImageVantor"));
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("EditFr"));
        auto* button = form.findChild<QPushButton*>(QStringLiteral("BpCalcule"));
        QVERIFY(picture && field && button);
        const QRect area = picture->geometry();
        QCOMPARE(area.topLeft(), kPictureOrigin);

        // Before the first calculation the labels are empty: the area shows
        // the drawing alone.
        const QImage drawing = GrabPictureArea(form, area);

        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, frequency);
        QCOMPARE(field->text(), frequency);
        QTest::mouseClick(button, Qt::LeftButton);
        const QImage withTexts = GrabPictureArea(form, area);

        QStringList problems;
        for (const auto& band : kLabelBands) {
            auto* label = form.findChild<QLabel*>(QString::fromLatin1(band.label));
            QVERIFY2(label, band.label);
            QVERIFY2(!label->text().isEmpty(), band.label);
            QCOMPARE(label->pos() - kPictureOrigin, band.anchor);

            // The label's glyphs: where the window differs from the drawing.
            const QRect place =
                label->geometry().translated(-kPictureOrigin) & QRect(QPoint(0, 0), area.size());
            int glyphPixels = 0;
            int onDrawing = 0;
            QString firstOnDrawing;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    const QRgb under = drawing.pixel(x, y) & 0xFFFFFF;
                    if ((withTexts.pixel(x, y) & 0xFFFFFF) == under) continue;
                    ++glyphPixels;
                    if (under != kWhite && onDrawing++ == 0) {
                        firstOnDrawing =
                            QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(Hex(under));
                    }
                }
            }
            if (glyphPixels == 0) {
                problems << QStringLiteral("%1 \"%2\": no glyph shows")
                                .arg(QLatin1String(band.label), label->text());
            }
            if (onDrawing > 0) {
                problems << QStringLiteral("%1 \"%2\": %3 glyph pixels on the drawing, first at %4")
                                .arg(QLatin1String(band.label), label->text())
                                .arg(onDrawing)
                                .arg(firstOnDrawing);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n   "))));
    }
};

QTEST_MAIN(LabelsOverDiagramTest)
#include "labels_over_diagram_test.moc"
