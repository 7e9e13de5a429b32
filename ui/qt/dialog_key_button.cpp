/*
 * Turns Return and Enter into a click and the arrow keys into steps along the tab order; other
 * keys get QPushButton's own handling.
 */
#include "dialog_key_button.h"

#include <QKeyEvent>

namespace vantor::ui {

DialogKeyButton::DialogKeyButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void DialogKeyButton::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is left out of the mask because Key_Enter normally carries it; Ctrl+Return,
    // by contrast, goes to the base class.
    constexpr Qt::KeyboardModifiers kBlocking =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->modifiers() & kBlocking) break;
            event->accept();
            click();
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            event->accept();
            focusNextPrevChild(true);
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            event->accept();
            focusNextPrevChild(false);
            return;
        default:
            break;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace vantor::ui
