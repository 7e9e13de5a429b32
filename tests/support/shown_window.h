// The program's window, shown, and known as FormMain while it lives: the
// state every window test starts from.
#pragma once

#include "UnitMain.h"

namespace vantor::testing {

struct ShownMainWindow {
    TFormMain form;

    ShownMainWindow() {
        FormMain = &form;
        form.show();
    }
    ~ShownMainWindow() { FormMain = nullptr; }
    ShownMainWindow(const ShownMainWindow&) = delete;
    ShownMainWindow& operator=(const ShownMainWindow&) = delete;
};

}  // namespace vantor::testing
