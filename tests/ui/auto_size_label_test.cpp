#include "auto_size_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTest>

#include "window_fonts.h"

using vantor::ui::AutoSizeLabel;

class AutoSizeLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void TakesTheExtentOfEachTextFromAFixedCorner_data();
    void TakesTheExtentOfEachTextFromAFixedCorner();
    void MeasuresAgainWhenTheFontChanges();
    void MadeInAFontMeasuresInItAndFollowsLaterChanges();
    void PaintsOnlyItsGlyphs();
    void SetsItsTextOnTheBaselineWindowsWould_data();
    void SetsItsTextOnTheBaselineWindowsWould();
};

// A 300 x 40 parent that paints itself in `colour` under its labels.
void FillWith(QWidget& parent, QColor colour) {
    parent.resize(300, 40);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, colour);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
}

void AutoSizeLabelTest::TakesTheExtentOfEachTextFromAFixedCorner_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("grows") << QStringList{"B = 7.04 m", "B = 5000000.00 m"};
    QTest::newRow("shrinks") << QStringList{"Vantor pour 0.500 Mhz a 2.500 Mhz.", "T = 7.51 m "};
    QTest::newRow("trailing blank counts") << QStringList{"T = 7.51 m", "T = 7.51 m "};
    QTest::newRow("emptied") << QStringList{"LabelTitre", ""};
}

void AutoSizeLabelTest::TakesTheExtentOfEachTextFromAFixedCorner() {
    QFETCH(QStringList, texts);
    QWidget parent;
    AutoSizeLabel label(QStringLiteral("start"), &parent);
    label.setFont(vantor::ui::TahomaFont(15, false));
    label.move(112, 277);
    const QFontMetrics metrics(label.font());

    for (const QString& text : texts) {
        label.setText(text);
        const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
        QCOMPARE(label.pos(), QPoint(112, 277));
        QCOMPARE(label.size(),
                 QSize(metrics.horizontalAdvance(measured), vantor::ui::TahomaTextHeight(15)));
    }
    if (texts.last().isEmpty()) QVERIFY(label.width() > 0);
}

void AutoSizeLabelTest::MeasuresAgainWhenTheFontChanges() {
    AutoSizeLabel label(QStringLiteral("Frequence la plus basse pour la Vantor  :"));
    label.setFont(vantor::ui::TahomaFont(11, false));
    const QSize small = label.size();
    label.setFont(vantor::ui::TahomaFont(16, true));
    const QFontMetrics metrics(label.font());
    QCOMPARE(label.size(),
             QSize(metrics.horizontalAdvance(label.text()), vantor::ui::TahomaTextHeight(16)));
    QVERIFY(label.width() > small.width());
}

void AutoSizeLabelTest::MadeInAFontMeasuresInItAndFollowsLaterChanges() {
    QWidget parent;
    parent.setFont(vantor::ui::TahomaFont(11, false));
    const QString text = QStringLiteral("Frequence la plus basse pour la Vantor  :");
    AutoSizeLabel label(text, vantor::ui::TahomaFont(16, true), &parent);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.font().pixelSize(), 16);
    const QFontMetrics bold(label.font());
    QCOMPARE(label.size(), QSize(bold.horizontalAdvance(text), vantor::ui::TahomaTextHeight(16)));

    label.setFont(vantor::ui::TahomaFont(11, false));
    const QFontMetrics small(label.font());
    QCOMPARE(label.size(), QSize(small.horizontalAdvance(text), vantor::ui::TahomaTextHeight(11)));
}

void AutoSizeLabelTest::PaintsOnlyItsGlyphs() {
    QWidget parent;
    FillWith(parent, Qt::red);
    AutoSizeLabel label(QStringLiteral("A = 0.42 m"), &parent);
    label.setFont(vantor::ui::TahomaFont(15, false));
    QPalette black = label.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(black);
    label.move(10, 10);

    const QImage image = parent.grab().toImage();
    // The top row of the label lies above every glyph: the parent shows through.
    QCOMPARE(image.pixelColor(label.x(), label.y()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(label.geometry().right(), label.y()), QColor(Qt::red));
    // And the glyphs are drawn in the label's own colour.
    bool sawText = false;
    for (int y = label.y(); y <= label.geometry().bottom() && !sawText; ++y) {
        for (int x = label.x(); x <= label.geometry().right() && !sawText; ++x) {
            sawText = image.pixelColor(x, y) == QColor(Qt::black);
        }
    }
    QVERIFY(sawText);
}

void AutoSizeLabelTest::SetsItsTextOnTheBaselineWindowsWould_data() {
    // In the regular face: the program's bold one has its stems thickened
    // on all sides, below the baseline too.
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("baseline");  // rows from the label's top: GDI's ascent
    QTest::newRow("16 px") << 16 << 16;
    QTest::newRow("15 px") << 15 << 15;
    QTest::newRow("11 px") << 11 << 11;
}

// Windows puts the baseline at the face's Windows ascent under the label's
// top: Tahoma's 2049 units of 2048 per em, a few pixels lower than Qt's own
// typographic ascent would.
void AutoSizeLabelTest::SetsItsTextOnTheBaselineWindowsWould() {
    QFETCH(int, pixelSize);
    QFETCH(int, baseline);
    QWidget parent;
    FillWith(parent, Qt::white);
    // No descender: the lowest ink is the row just above the baseline.
    AutoSizeLabel label(QStringLiteral("A = 0.42 m"), vantor::ui::TahomaFont(pixelSize, false),
                        &parent);
    label.move(10, 10);
    const QImage image = parent.grab().toImage();
    int lowestInk = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) lowestInk = y;
        }
    }
    QCOMPARE(lowestInk - label.y() + 1, baseline);
}

QTEST_MAIN(AutoSizeLabelTest)
#include "auto_size_label_test.moc"
