#include "field_and_button.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>

#include "UnitMain.h"

namespace {

// The first line of the clipboard's text, or nothing.
std::optional<std::wstring> ClipboardFirstLine(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
    std::optional<std::wstring> line;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            std::wstring_view all(text);
            line = std::wstring(all.substr(0, all.find_first_of(L"\r\n")));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return line;
}

// A subclassed control's answer to the dialog manager, asking for Enter
// itself: IsDialogMessage would otherwise take the key before the control
// sees it.
LRESULT DialogCodeWantingEnter(HWND control, WPARAM wParam, LPARAM lParam) {
    LRESULT code = DefSubclassProc(control, WM_GETDLGCODE, wParam, lParam);
    const auto* key = reinterpret_cast<const MSG*>(lParam);
    if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
        code |= DLGC_WANTALLKEYS;
    return code;
}

}  // namespace

void FocusControl(HWND control) {
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

// Enter in the field reaches it as a character: the dialog manager would
// take it otherwise. Ctrl+A, C, V and X arrive as characters too and are
// dropped by the filter; the context menu's commands still work.
LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR reference) {
    auto* form = reinterpret_cast<TFormMain*>(reference);
    switch (message) {
        case WM_GETDLGCODE:
            return DialogCodeWantingEnter(edit, wParam, lParam);
        case WM_CHAR: {
            wchar_t typed = wchar_t(wParam);
            form->EditFrKeyPress(edit, typed);
            if (typed == 0) return 0;
            return DefSubclassProc(edit, message, WPARAM(typed), lParam);
        }
        case WM_PASTE:
            // Up to the first line break, as the field holds one line; the
            // field's limit still applies.
            if (const std::optional<std::wstring> line = ClipboardFirstLine(edit))
                SendMessageW(edit, EM_REPLACESEL, TRUE, LPARAM(line->c_str()));
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, EditProc, 0);
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// The button clicks on Enter while it has the focus (not with Shift, Ctrl
// or Alt), without being a default button; the arrows move the focus.
LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR reference) {
    auto* form = reinterpret_cast<TFormMain*>(reference);
    switch (message) {
        case WM_GETDLGCODE:
            return DialogCodeWantingEnter(button, wParam, lParam) | DLGC_WANTARROWS;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) {
                if (GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0)
                    form->ClickCalculate();
                return 0;
            }
            if (wParam == VK_LEFT || wParam == VK_UP || wParam == VK_RIGHT || wParam == VK_DOWN) {
                const BOOL backward = wParam == VK_LEFT || wParam == VK_UP;
                if (HWND next = GetNextDlgTabItem(GetParent(button), button, backward))
                    FocusControl(next);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == L'\r') return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(button, ButtonProc, 0);
            break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}
