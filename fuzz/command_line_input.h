// What the command-line targets share: the input as a program's argument
// vector, and the checks on what the program says back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_report.h"

namespace vantor::fuzz {

// The input as the arguments after the program's name: a NUL ends each one,
// as in a process's argv, so that an argument may hold any other byte, and
// the bytes after the last NUL are one more.
//   "--swr\0" "7.1" -> {"--swr", "7.1"}     "a\0\0" -> {"a", ""}     "" -> {}
inline std::vector<std::string> ArgumentsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) {
            args.emplace_back(bytes.substr(start));
            break;
        }
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// The arguments after the first "--", which both programs take as
// operands however they look.
//   {"--units", "imperial", "--", "--7"} -> {"--7"}     {"7.1"} -> {}
inline std::vector<std::string> AfterEndOfOptions(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--") return {args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end()};
    return {};
}

// True when `tail` ends `whole`.
inline bool EndsWith(const std::vector<std::string>& whole, const std::vector<std::string>& tail) {
    return tail.size() <= whole.size() && std::equal(tail.rbegin(), tail.rend(), whole.rbegin());
}

// The arguments as one printable line, for a failure's report.
inline std::string Printable(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& arg : args) out += (out.empty() ? "" : " ") + Escaped(arg);
    return out;
}

// Stops the run when a property does not hold, with the arguments that
// broke it and what the program said.
inline void Require(bool holds, const char* property, const std::vector<std::string>& args,
                    std::string_view said = {}) {
    if (holds) return;
    std::string detail = "arguments: " + Printable(args);
    if (!said.empty()) detail += "\n  said: " + std::string(said);
    fuzz::Require(false, property, detail);
}

// True for well-formed UTF-8: no stray continuation byte, no sequence cut
// short, no overlong form, no surrogate, nothing past U+10FFFF.
inline bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (text.size() - i < static_cast<std::size_t>(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            code = (code << 6) | (c & 0x3Fu);
        }
        const std::uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace vantor::fuzz
