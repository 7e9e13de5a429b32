#include "error_reporting_application.h"

#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "message_box_watcher.h"
#include "vantor/overflow.h"

using vantor::ui::ErrorReportText;

namespace {

// An object whose event handler fails on user events and counts the others.
class FailingReceiver : public QObject {
  public:
    int handled = 0;

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("Evenement refuse");
        ++handled;
        return true;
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
    connect(failing, &QPushButton::clicked,
            vantor::ui::ReportingErrors([] { throw vantor::EOverflow(); }));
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
    FailingReceiver receiver;
    SeenMessageBox seen;
    AcceptNextMessageBox(&seen);
    QEvent failing(QEvent::User);
    QVERIFY(QApplication::sendEvent(&receiver, &failing));
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Evenement refuse."));
    QCOMPARE(seen.icon, QMessageBox::Critical);

    QEvent working(QEvent::Type(QEvent::User + 1));
    QApplication::sendEvent(&receiver, &working);
    QCOMPARE(receiver.handled, 1);
}

int main(int argc, char* argv[]) {
    vantor::ui::ErrorReportingApplication application(argc, argv);
    ErrorReportingApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_reporting_application_test.moc"
