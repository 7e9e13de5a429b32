// A push button that also answers the dialog keys of a form.
#pragma once

#include <QPushButton>

namespace vantor::ui {

// A QPushButton that, while it has the focus:
//  - clicks on Enter or Return held without Shift, Ctrl or Alt (Space clicks
//    as on any push button);
//  - moves the focus on the arrow keys: Right and Down to the next control
//    in tab order, Left and Up to the previous one.
// It is never a default button, so Enter typed elsewhere does not reach it.
class DialogKeyButton : public QPushButton {
    Q_OBJECT

  public:
    explicit DialogKeyButton(const QString& text, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vantor::ui
