#include "key_hook_line_edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <utility>

namespace vantor::ui {

namespace {

// Keys whose text is a character the user typed. Other special keys may carry
// a control character as text (Delete carries 127) yet type nothing: the
// field acts on their key code.
bool IsCharacterKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_unknown:  // a character the keyboard layout has no key code for
            return true;
        default:
            return key < Qt::Key_Escape;  // printable keys use their Latin-1 code
    }
}

// Ctrl and Meta turn a key into a command (Ctrl+A, Ctrl+V, ...), whatever
// control character its text holds.
bool IsCommand(const QKeyEvent& event) {
    return event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
}

bool CarriesTypedText(const QKeyEvent& event) {
    return !event.text().isEmpty() && IsCharacterKey(event.key()) && !IsCommand(event);
}

// The key press that types `code`, as the field expects it.
QKeyEvent KeyPressFor(char16_t code, const QKeyEvent& original) {
    const int key = code == u'\b' ? int(Qt::Key_Backspace) : int(QChar(code).toUpper().unicode());
    return QKeyEvent(QEvent::KeyPress, key, original.modifiers(), QString(QChar(code)),
                     original.isAutoRepeat());
}

}  // namespace

KeyHookLineEdit::KeyHookLineEdit(QWidget* parent) : SingleLineEdit(parent) {}

void KeyHookLineEdit::setKeyPressHandler(KeyPressHandler handler) {
    onKeyPress_ = std::move(handler);
}

char16_t KeyHookLineEdit::passThroughHandler(char16_t key) {
    if (onKeyPress_) onKeyPress_(key);
    return key;
}

void KeyHookLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!CarriesTypedText(*event)) {
        SingleLineEdit::keyPressEvent(event);
        return;
    }
    // The event is consumed here whatever the hook decides: a dropped
    // character must not travel on to the window.
    event->accept();
    const QString typed = event->text();
    if (typed.size() == 1) {
        const char16_t code = passThroughHandler(typed.front().unicode());
        if (code == typed.front().unicode()) {
            SingleLineEdit::keyPressEvent(event);
        } else if (code != 0) {
            QKeyEvent replaced = KeyPressFor(code, *event);
            SingleLineEdit::keyPressEvent(&replaced);
        }
        return;
    }
    // Several units in one key press: each passes the hook and reaches the
    // field in order, so a calculation asked for midway sees the units before.
    for (const QChar unit : typed) {
        const char16_t code = passThroughHandler(unit.unicode());
        if (code == 0) continue;
        QKeyEvent single = KeyPressFor(code, *event);
        SingleLineEdit::keyPressEvent(&single);
    }
}

void KeyHookLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        SingleLineEdit::inputMethodEvent(event);
        return;
    }
    QString handedOn;
    for (const QChar unit : committed) {
        if (const char16_t code = passThroughHandler(unit.unicode()); code != 0) {
            handedOn.append(QChar(code));
        }
    }
    if (handedOn == committed) {
        SingleLineEdit::inputMethodEvent(event);
        return;
    }
    // Keep the composition state; only the committed text changes.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(handedOn, event->replacementStart(), event->replacementLength());
    SingleLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void KeyHookLineEdit::focusInEvent(QFocusEvent* event) {
    SingleLineEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            selectAll();
            break;
        default:
            // Mouse clicks place the caret; a window or popup returning the
            // focus keeps the selection the field already had.
            break;
    }
}

}  // namespace vantor::ui
