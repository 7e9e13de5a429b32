#include "key_hook_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

using vantor::ui::KeyHookLineEdit;

namespace {

// A field whose hook records every code it sees and, to show that the field
// honours the hook's answer, turns 'a' into 'b' and drops 'x'.
struct RecordingField {
    QWidget window;
    KeyHookLineEdit* field = new KeyHookLineEdit(&window);
    QString seen;

    RecordingField() {
        field->setKeyPressHandler([this](char16_t& key) {
            seen.append(QChar(key));
            if (key == u'a') key = u'b';
            if (key == u'x') key = 0;
        });
        window.show();
        field->setFocus();
    }
};

}  // namespace

class KeyHookLineEditTest : public QObject {
    Q_OBJECT

  private slots:
    void RoutesKeyPresses_data();
    void RoutesKeyPresses();
    void CommittedInputMethodTextPassesTheHook();
    void EditingShortcutsBypassTheHook();
    void SelectsAllOnFocusUnlessByMouse_data();
    void SelectsAllOnFocusUnlessByMouse();
};

void KeyHookLineEditTest::RoutesKeyPresses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");   // the key event's text, as X11 delivers it
    QTest::addColumn<QString>("start");  // the field's text, caret at the end
    QTest::addColumn<int>("caret");      // caret moved here first; -1 selects all
    QTest::addColumn<QString>("seen");   // codes that reached the hook
    QTest::addColumn<QString>("after");  // the field's text afterwards
    QTest::addColumn<QString>("selected");

    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("digit passes")      << int(Qt::Key_1) << none << "1" << "7.1" << 3 << "1" << "7.11" << "";
    QTest::newRow("replaced code")     << int(Qt::Key_A) << none << "a" << "7.1" << 3 << "a" << "7.1b" << "";
    QTest::newRow("dropped code keeps selection")
                                       << int(Qt::Key_X) << none << "x" << "7.1" << -1 << "x" << "7.1" << "7.1";
    QTest::newRow("backspace passes")  << int(Qt::Key_Backspace) << none << "\b" << "7.1" << 3 << "\b" << "7." << "";
    QTest::newRow("escape passes")     << int(Qt::Key_Escape) << none << "\x1b" << "7.1" << 3 << "\x1b" << "7.1" << "";
    QTest::newRow("return passes")     << int(Qt::Key_Return) << none << "\r" << "7.1" << 3 << "\r" << "7.1" << "";
    QTest::newRow("keypad enter passes")
                                       << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << "7.1" << 3 << "\r" << "7.1" << "";
    QTest::newRow("keypad digit passes")
                                       << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << "7.1" << 3 << "5" << "7.15" << "";
    QTest::newRow("several units in order")
                                       << int(Qt::Key_unknown) << none << "1xa2" << "" << 0 << "1xa2" << "1b2" << "";
    QTest::newRow("e acute reaches hook")
                                       << int(Qt::Key_Eacute) << none << "\u00e9" << "7.1" << 3 << "\u00e9" << "7.1\u00e9" << "";
    QTest::newRow("delete bypasses")   << int(Qt::Key_Delete) << none << "\x7f" << "7.1" << 0 << "" << ".1" << "";
    QTest::newRow("left bypasses")     << int(Qt::Key_Left) << none << "" << "7.1" << 3 << "" << "7.1" << "";
    QTest::newRow("shift+home selects")
                                       << int(Qt::Key_Home) << int(Qt::ShiftModifier) << "" << "7.1" << 3 << "" << "7.1" << "7.1";
    QTest::newRow("ctrl+a selects all")
                                       << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << "7.1" << 3 << "" << "7.1" << "7.1";
    QTest::newRow("tab never reaches") << int(Qt::Key_Tab) << none << "\t" << "7.1" << 3 << "" << "7.1" << "";
    // clang-format on
}

void KeyHookLineEditTest::RoutesKeyPresses() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, seen);
    QFETCH(QString, after);
    QFETCH(QString, selected);

    RecordingField f;
    f.field->setText(start);
    if (caret < 0) {
        f.field->selectAll();
    } else {
        f.field->setCursorPosition(caret);
    }
    QTest::sendKeyEvent(QTest::Click, f.field, Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));

    QCOMPARE(f.seen, seen);
    QCOMPARE(f.field->text(), after);
    QCOMPARE(f.field->selectedText(), selected);
}

void KeyHookLineEditTest::CommittedInputMethodTextPassesTheHook() {
    RecordingField f;
    f.field->setText(QStringLiteral("7."));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1xa,"));
    QApplication::sendEvent(f.field, &commit);

    QCOMPARE(f.seen, QStringLiteral("1xa,"));
    QCOMPARE(f.field->text(), QStringLiteral("7.1b,"));
}

void KeyHookLineEditTest::EditingShortcutsBypassTheHook() {
    RecordingField f;
    f.field->setMaxLength(6);
    f.field->setText(QStringLiteral("7.100"));
    QApplication::clipboard()->setText(QStringLiteral("1e400x,9"));

    f.field->selectAll();
    QTest::sendKeyEvent(QTest::Click, f.field, Qt::Key_C, QStringLiteral("\x03"),
                        Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7.100"));

    QTest::sendKeyEvent(QTest::Click, f.field, Qt::Key_X, QStringLiteral("\x18"),
                        Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString());

    // A paste is not typed: letters pass, and the field's limit cuts it.
    QApplication::clipboard()->setText(QStringLiteral("1e400x,9"));
    QTest::sendKeyEvent(QTest::Click, f.field, Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);
    QCOMPARE(f.field->text(), QStringLiteral("1e400x"));

    QTest::sendKeyEvent(QTest::Click, f.field, Qt::Key_Z, QStringLiteral("\x1a"),
                        Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString());

    QCOMPARE(f.seen, QString());
}

void KeyHookLineEditTest::SelectsAllOnFocusUnlessByMouse_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selectsAll");
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("backtab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("from code") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
    QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
}

void KeyHookLineEditTest::SelectsAllOnFocusUnlessByMouse() {
    QFETCH(int, reason);
    QFETCH(bool, selectsAll);

    QWidget window;
    auto* field = new KeyHookLineEdit(&window);
    auto* other = new QLineEdit(&window);
    field->setText(QStringLiteral("7.100"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    field->setCursorPosition(2);

    field->setFocus(Qt::FocusReason(reason));
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), selectsAll ? QStringLiteral("7.100") : QString());
}

QTEST_MAIN(KeyHookLineEditTest)
#include "key_hook_line_edit_test.moc"
