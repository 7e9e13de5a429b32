// The font configuration read on a thread of its own while the application
// is made, as the program starts: the locale is the environment's before the
// thread starts, so the application's setting it does not change it under
// the thread; the window's fonts are chosen as usual afterwards; and a
// preload ends cleanly whether or not it was waited for.
#include "font_configuration_preload.h"

#include <QApplication>
#include <QByteArray>
#include <QFontInfo>
#include <QTest>
#include <clocale>
#include <memory>

#include "window_fonts.h"

namespace {

// The numeric locale once the preload had started, before the application.
QByteArray numericLocaleBeforeApplication;

}  // namespace

class FontConfigurationPreloadTest : public QObject {
    Q_OBJECT

  private slots:
    // Run in a comma-decimal locale: had the preload left the locale to the
    // application, it would still have been "C" before the application.
    void SetsTheLocaleBeforeItsThreadStarts() {
#if defined(VANTOR_HAVE_FONTCONFIG)
        QCOMPARE(numericLocaleBeforeApplication, QByteArray(std::setlocale(LC_NUMERIC, nullptr)));
#else
        QSKIP("built without fontconfig: nothing is read ahead");
#endif
    }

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
        auto unwaited = std::make_unique<vantor::ui::FontConfigurationPreload>();
        unwaited.reset();  // destroyed without a wait
        vantor::ui::FontConfigurationPreload waitedTwice;
        waitedTwice.wait();
        waitedTwice.wait();
    }
};

int main(int argc, char* argv[]) {
    vantor::ui::FontConfigurationPreload preload;
    numericLocaleBeforeApplication = std::setlocale(LC_NUMERIC, nullptr);
    QApplication application(argc, argv);
    preload.wait();
    FontConfigurationPreloadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_configuration_preload_test.moc"
