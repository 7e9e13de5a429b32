#include "window_placement.h"

#include <QTest>

using vantor::ui::CentredOnPrimaryDisplay;

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void CentresOnPrimaryAndClampsToDesktop_data();
    void CentresOnPrimaryAndClampsToDesktop();
};

void WindowPlacementTest::CentresOnPrimaryAndClampsToDesktop_data() {
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");

    const QRect xga(0, 0, 1024, 768);
    QTest::newRow("client size only") << xga << xga << QSize(678, 539) << QPoint(173, 114);
    QTest::newRow("with a frame") << xga << xga << QSize(684, 565) << QPoint(170, 101);
    // Odd differences: each half truncated.
    QTest::newRow("odd differences") << xga << xga << QSize(679, 540) << QPoint(172, 114);
    // Larger than the display: the negative half truncates toward zero
    // (-101 / 2 = -50) and is then clamped to the desktop's edge.
    QTest::newRow("wider than display")
        << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QSize(741, 581) << QPoint(0, 0);
    QTest::newRow("desktop reaching left and up")
        << QRect(0, 0, 640, 480) << QRect(-1280, -200, 1920, 1024) << QSize(741, 581)
        << QPoint(-50, -50);
    QTest::newRow("primary right of another display")
        << QRect(1920, 0, 1280, 1024) << QRect(0, 0, 3200, 1080) << QSize(678, 539)
        << QPoint(1920 + 301, 242);
}

void WindowPlacementTest::CentresOnPrimaryAndClampsToDesktop() {
    QFETCH(QRect, primary);
    QFETCH(QRect, desktop);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);

    QCOMPARE(CentredOnPrimaryDisplay(primary, desktop, outer), topLeft);
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
