// The font configuration read on a thread of its own while the application
// is made, as the program starts: the window's fonts are chosen as usual
// afterwards, and a preload ends cleanly whether or not it was waited for.
#include "font_configuration_preload.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include "window_fonts.h"

class FontConfigurationPreloadTest : public QObject {
    Q_OBJECT

  private slots:
    // main() made the application beside a preload, as the program does.
    void WindowFontsAreChosenAfterIt() {
        for (const bool bold : {false, true}) {
            const QFontInfo chosen(vantor::ui::TahomaFont(16, bold));
            QCOMPARE(chosen.family(), vantor::ui::TahomaFamily());
            QCOMPARE(chosen.bold(), bold);
            QCOMPARE(chosen.pixelSize(), 16);
        }
    }

    void EndsWhetherWaitedForOrNot() {
        { const vantor::ui::FontConfigurationPreload unwaited; }
        vantor::ui::FontConfigurationPreload waitedTwice;
        waitedTwice.wait();
        waitedTwice.wait();
    }
};

int main(int argc, char* argv[]) {
    vantor::ui::FontConfigurationPreload preload;
    QApplication application(argc, argv);
    preload.wait();
    FontConfigurationPreloadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_configuration_preload_test.moc"
