// Run under several LANG values: Qt's own texts (the field's context menu)
// come in the user's language; the window's texts and layout do not change.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "error_reporting_application.h"
#include "shown_window.h"

namespace {

// The texts of the field's context menu, without accelerator marks and
// shortcut columns, in the order shown.
QStringList ContextMenuTexts(QLineEdit* field) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    for (int i = 0; i < 200 && texts.isEmpty(); ++i) QTest::qWait(10);
    return texts;
}

}  // namespace

class ToolkitTranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void ContextMenuInTheUsersLanguage();
    void WindowTextsAndLayoutStay();
};

void ToolkitTranslationsTest::ContextMenuInTheUsersLanguage() {
    vantor::testing::ShownMainWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    auto* field = w.form.findChild<QLineEdit*>(QStringLiteral("EditFr"));
    const QStringList texts = ContextMenuTexts(field);
    qInfo("LANG=%s: %s", qgetenv("LANG").constData(), qPrintable(texts.join(QStringLiteral(", "))));

    const QString language = QLocale::system().name().left(2);
    // The commands a user reaches for, as Qt's translators wrote them.
    QStringList wanted;
    if (language == QStringLiteral("fr")) {
        wanted = {QStringLiteral("Annuler"), QStringLiteral("Couper"), QStringLiteral("Copier"),
                  QStringLiteral("Coller"), QStringLiteral("Tout sélectionner")};
    } else if (language == QStringLiteral("en")) {
        wanted = {QStringLiteral("Undo"), QStringLiteral("Cut"), QStringLiteral("Copy"),
                  QStringLiteral("Paste"), QStringLiteral("Select All")};
    }
    for (const QString& text : wanted) {
        QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" missing")));
    }
    // Any other language: none of the menu is left in English.
    if (language != QStringLiteral("en")) {
        QVERIFY(!texts.contains(QStringLiteral("Paste")));
        QVERIFY(!texts.contains(QStringLiteral("Copy")));
    }
}

void ToolkitTranslationsTest::WindowTextsAndLayoutStay() {
    vantor::testing::ShownMainWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QCOMPARE(w.form.windowTitle(), QStringLiteral(" Calculs pour antennes Vantor"));
    QCOMPARE(w.form.findChild<QLabel*>(QStringLiteral("LabelQuestion"))->text(),
             QStringLiteral("Frequence la plus basse pour la Vantor  :"));
    QCOMPARE(w.form.findChild<QPushButton*>(QStringLiteral("BpCalcule"))->text(),
             QStringLiteral("Calculer ....."));
    // Also for a language written right to left: the form is not mirrored.
    QCOMPARE(w.form.layoutDirection(), Qt::LeftToRight);
    auto* field = w.form.findChild<QLineEdit*>(QStringLiteral("EditFr"));
    QCOMPARE(field->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(field->pos(), QPoint(343, 5));
    QCOMPARE(w.form.findChild<QLabel*>(QStringLiteral("LabelMhz"))->pos(), QPoint(427, 8));
}

int main(int argc, char* argv[]) {
    vantor::ui::ErrorReportingApplication application(argc, argv);
    ToolkitTranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_translations_test.moc"
