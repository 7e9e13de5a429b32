// A single-line field whose typed characters pass a hook before insertion.
#pragma once

#include <functional>

#include "single_line_edit.h"

namespace vantor::ui {

// A SingleLineEdit that:
//  - hands every typed UTF-16 code unit (text of a key press, committed input
//    method text) to a hook first; the hook may keep the code, replace it, or
//    set it to 0 to drop it before the field sees it;
//  - leaves keys that type no character (Delete, arrows, Home, End, ...) and
//    editing shortcuts (Ctrl+A, Ctrl+C, Ctrl+V, ...) to the field untouched;
//  - selects its whole text whenever it gains the focus from the keyboard or
//    from code, but not from a mouse click or a returning popup.
// Clipboard pastes and drops bypass the hook; maxLength still bounds them.
class KeyHookLineEdit : public SingleLineEdit {
    Q_OBJECT

  public:
    using KeyPressHandler = std::function<void(char16_t& key)>;

    explicit KeyHookLineEdit(QWidget* parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    char16_t passThroughHandler(char16_t key);

    KeyPressHandler onKeyPress_;
};

}  // namespace vantor::ui
