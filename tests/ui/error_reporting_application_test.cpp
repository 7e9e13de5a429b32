#include "error_reporting_application.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "message_box_watcher.h"
#include "vantor/overflow.h"

using vantor::ui::ErrorReportText;

namespace {

// A widget whose key handler fails on 'f' and counts the other keys.
class FailingKeyWidget : public QWidget {
  public:
    int handled = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F) throw std::runtime_error("Touche refusee");
        ++handled;
    }
};

}  // namespace

class ErrorReportingApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void AddsAFullStopAfterALetterOrDigit_data();
    void AddsAFullStopAfterALetterOrDigit();
    void ReportsAnErrorFromASlotAndGoesOn();
    void ReportsAnErrorFromAnEventHandlerAndGoesOn();
};

void ErrorReportingApplicationTest::AddsAFullStopAfterALetterOrDigit_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("overflow") << QByteArray(vantor::kOverflowMessage)
                              << QStringLiteral("D\u00e9bordement en virgule flottante.");
    QTest::newRow("digit") << QByteArray("Erreur 42") << QStringLiteral("Erreur 42.");
    QTest::newRow("full stop kept") << QByteArray("Fin.") << QStringLiteral("Fin.");
    QTest::newRow("below the point") << QByteArray("Fin!") << QStringLiteral("Fin!");
    QTest::newRow("accent last") << QByteArray("Arr\xc3\xaat\xc3\xa9")
                                 << QStringLiteral("Arr\u00eat\u00e9.");
}

void ErrorReportingApplicationTest::AddsAFullStopAfterALetterOrDigit() {
    QFETCH(QByteArray, message);
    QFETCH(QString, text);
    QCOMPARE(ErrorReportText(message.constData()), text);
}

void ErrorReportingApplicationTest::ReportsAnErrorFromASlotAndGoesOn() {
    QWidget window;
    auto* failing = new QPushButton(QStringLiteral("fail"), &window);
    auto* working = new QPushButton(QStringLiteral("work"), &window);
    working->move(0, 40);
    int worked = 0;
    connect(failing, &QPushButton::clicked, [] { throw vantor::EOverflow(); });
    connect(working, &QPushButton::clicked, [&worked] { ++worked; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    SeenMessageBox seen;
    AcceptNextMessageBox(&seen);
    QTest::mouseClick(failing, Qt::LeftButton);

    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("D\u00e9bordement en virgule flottante."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.title, QApplication::applicationDisplayName());
    QVERIFY(!seen.title.isEmpty());

    QTest::mouseClick(working, Qt::LeftButton);
    QCOMPARE(worked, 1);
    QVERIFY(!failing->isDown());
}

void ErrorReportingApplicationTest::ReportsAnErrorFromAnEventHandlerAndGoesOn() {
    FailingKeyWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    SeenMessageBox seen;
    AcceptNextMessageBox(&seen);
    QTest::keyClick(&widget, Qt::Key_F);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Touche refusee."));

    QTest::keyClick(&widget, Qt::Key_G);
    QCOMPARE(widget.handled, 1);
}

int main(int argc, char* argv[]) {
    vantor::ui::ErrorReportingApplication application(argc, argv);
    ErrorReportingApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_reporting_application_test.moc"
