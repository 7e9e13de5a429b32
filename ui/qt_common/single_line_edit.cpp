#include "single_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>

namespace vantor::ui {

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent), shownColours_(palette()) {
    showSelection(false);
}

QString SingleLineEdit::FirstLine(const QString& text) {
    const qsizetype end =
        text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]")));
    return end < 0 ? text : text.left(end);
}

void SingleLineEdit::pasteFirstLine(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
    // As QLineEdit's own paste: nothing happens when there is neither text
    // to insert nor a selection to replace; the paste is one step of the
    // undo history of its own; insert() keeps the maximum length.
    if (line.isEmpty() && !hasSelectedText()) return;
    closeUndoStep();
    insert(line);
    closeUndoStep();
}

// QLineEdit merges consecutive edits into one undo step until the caret
// moves, and its public interface has no other means to end a step: on an
// empty field clear() ends it without changing anything; otherwise the
// caret moves one place and back, and the selection is restored.
void SingleLineEdit::closeUndoStep() {
    if (text().isEmpty()) {
        clear();
        return;
    }
    const int caret = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setCursorPosition(caret == 0 ? 1 : caret - 1);
    if (length == 0) {
        setCursorPosition(caret);
    } else if (caret == start) {
        setSelection(start + length, -length);
    } else {
        setSelection(start, length);
    }
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        pasteFirstLine();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::mousePressEvent(QMouseEvent* event) {
    // A middle click pastes the X11 selection on release; the field's own
    // handling would paste it whole.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly() && rect().contains(event->position().toPoint())) {
            deselect();
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            pasteFirstLine(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QPointer<QMenu> menu = createStandardContextMenu();
    if (menu == nullptr) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard menu's Paste action, known by Qt's own text for it in the
    // current language (a shortcut may follow after a tab), pastes the
    // first line only.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteText) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteFirstLine(); });
    }
    menu->popup(event->globalPos());
}

void SingleLineEdit::focusInEvent(QFocusEvent* event) {
    showSelection(true);
    QLineEdit::focusInEvent(event);
}

void SingleLineEdit::focusOutEvent(QFocusEvent* event) {
    // Also when the window is deactivated: the field then loses the focus
    // for Qt::ActiveWindowFocusReason and keeps its selection.
    QLineEdit::focusOutEvent(event);
    // A popup, such as the field's own context menu, acts on the field: the
    // selection it acts on stays in sight.
    if (event->reason() != Qt::PopupFocusReason) showSelection(false);
}

// The selection is drawn in the Highlight colours; without the focus they
// become the field's own, so a selected text looks like any other.
void SingleLineEdit::showSelection(bool shown) {
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight,
                         shown ? shownColours_.color(group, QPalette::Highlight)
                               : colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText,
                         shown ? shownColours_.color(group, QPalette::HighlightedText)
                               : colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

}  // namespace vantor::ui
