// Vantor on Windows: creates the window and runs the message loop.
#include <windows.h>

#include "UnitMain.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    TFormMain form(instance);
    FormMain = &form;
    form.Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the button's keys, as in a dialog box.
        if (IsDialogMessageW(form.Handle(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    FormMain = nullptr;
    return 0;
}
