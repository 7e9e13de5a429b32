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
};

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
        QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(measured), metrics.height()));
    }
    if (texts.last().isEmpty()) QVERIFY(label.width() > 0);
}

void AutoSizeLabelTest::MeasuresAgainWhenTheFontChanges() {
    AutoSizeLabel label(QStringLiteral("Frequence la plus basse pour la Vantor  :"));
    label.setFont(vantor::ui::TahomaFont(11, false));
    const QSize small = label.size();
    label.setFont(vantor::ui::TahomaFont(16, true));
    const QFontMetrics metrics(label.font());
    QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(label.text()), metrics.height()));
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
    QCOMPARE(label.size(), QSize(bold.horizontalAdvance(text), bold.height()));

    label.setFont(vantor::ui::TahomaFont(11, false));
    const QFontMetrics small(label.font());
    QCOMPARE(label.size(), QSize(small.horizontalAdvance(text), small.height()));
}

void AutoSizeLabelTest::PaintsOnlyItsGlyphs() {
    QWidget parent;
    parent.resize(300, 40);
    QPalette red = parent.palette();
    red.setColor(QPalette::Window, Qt::red);
    parent.setPalette(red);
    parent.setAutoFillBackground(true);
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

QTEST_MAIN(AutoSizeLabelTest)
#include "auto_size_label_test.moc"
