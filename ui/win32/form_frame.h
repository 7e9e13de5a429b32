// The form's window class and its frame: the styles, the outer size for a
// client area at a density, and the screen's density.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

inline constexpr wchar_t kFormClass[] = L"VantorFormMain";
inline constexpr DWORD kFormStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
inline constexpr DWORD kFormExStyle = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;

// Registers kFormClass, with the program's icon, once per process.
ATOM RegisterFormClass(HINSTANCE instance, WNDPROC procedure);

// The screen's density, dots per inch; 96 when it cannot be read.
UINT ScreenDpi();

// The outer size for a client area, with the frame drawn for `dpi` where
// Windows can tell it (10 and later).
SIZE OuterSize(int clientWidth, int clientHeight, UINT dpi);
