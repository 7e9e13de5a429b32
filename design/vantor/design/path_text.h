// Paths to and from the library's texts, which are UTF-8 everywhere. On
// Windows a path holds UTF-16, and its plain string() would go through the
// ANSI code page, losing what that cannot write ("Éloïse" in most of them).
#pragma once

#include <filesystem>
#include <string>

namespace vantor::design {

inline std::filesystem::path PathOfUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace vantor::design
