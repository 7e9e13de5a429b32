// UTF-8, as the core speaks, to and from Windows' UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace vantor::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace vantor::win32
