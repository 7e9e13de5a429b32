/*
 * Registers the form's window class and works out sizes and density for its frame. OuterSize uses
 * the same style constants that the window is created with, so the client area comes out as asked.
 */
#include "form_frame.h"

ATOM RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A second form in the process finds the class registered; the 1 then only means success and
    // is not the class's atom.
    if (GetClassInfoExW(instance, kFormClass, &windowClass)) return 1;
    windowClass.style = 0;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kFormClass;
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    return RegisterClassExW(&windowClass);
}

UINT ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? UINT(dpi) : 96;
}

SIZE OuterSize(int clientWidth, int clientHeight, UINT dpi) {
    RECT rect{0, 0, clientWidth, clientHeight};
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    // Looked up at run time, because an older Windows lacks the function and a direct import would
    // keep the program from starting.
    const auto adjust = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjust == nullptr || !adjust(&rect, kFormStyle, FALSE, kFormExStyle, dpi))
        AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
    // The frame pushes left and top below zero: {-8, -31, 408, 308} around a 400 by 300 client
    // area gives 416 by 339.
    return {rect.right - rect.left, rect.bottom - rect.top};
}
