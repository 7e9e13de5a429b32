// UTF-8, as the core speaks, to and from Windows' UTF-16.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <string_view>

namespace vantor::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's text, or a control's.
std::wstring WindowText(HWND window);

}  // namespace vantor::win32
