// A single-line text field that behaves as the form's stored layout expects.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPalette>

namespace vantor::ui {

// A QLineEdit that:
//  - takes from a paste (Ctrl+V, Shift+Insert, the context menu's Paste, a
//    middle click on X11) only the clipboard text's first line, as a
//    single-line field does: "3.5\n" pastes "3.5", "\n3.5" pastes nothing
//    but still replaces a selection; the maximum length then applies;
//  - shows its selection only while it has the focus, so a selection kept
//    while another control or another window has the focus stays hidden;
//    a popup of its own (the context menu) leaves it in sight.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

    // Pastes the first line of the clipboard's text (or of the X11
    // selection's, for QClipboard::Selection) over the selection.
    void pasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

    // The text up to its first line break (CR, LF, or a Unicode line or
    // paragraph separator).
    static QString FirstLine(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void closeUndoStep();
    void showSelection(bool shown);

    QPalette shownColours_;  // the selection's colours while focused
};

}  // namespace vantor::ui
