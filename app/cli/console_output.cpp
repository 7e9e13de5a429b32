#include "console_output.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstdint>

namespace vantor::cli {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';
// What the buffer gathers before it writes on its own.
constexpr std::size_t kBufferSize = 4096;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence that `lead` starts, or 0 for a byte that starts
// none (a continuation byte, C0, C1, F5 to FF).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether the second byte is allowed after `lead`: no overlong form, no
// surrogate, nothing beyond U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    if (!IsContinuation(second)) return false;
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second < 0xA0;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second < 0x90;
    return true;
}

void AppendCodePoint(std::u16string& out, std::uint32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

}  // namespace

std::u16string Utf16OfUtf8(std::string& held, std::string_view bytes) {
    std::string text = std::move(held);
    held.clear();
    text.append(bytes);
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The bytes that follow, as far as they go and fit.
        std::size_t valid = 1;
        while (valid < length && i + valid < text.size()) {
            const auto byte = static_cast<unsigned char>(text[i + valid]);
            if (valid == 1 ? !SecondByteFits(lead, byte) : !IsContinuation(byte)) break;
            ++valid;
        }
        if (valid < length) {
            // Cut short by the end of the text: kept for the next call.
            if (i + valid == text.size()) {
                held = text.substr(i);
                break;
            }
            out += kReplacement;
            i += valid;
            continue;
        }
        std::uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        AppendCodePoint(out, code);
        i += length;
    }
    return out;
}

Utf16Buffer::Utf16Buffer(Writer write) : write_(std::move(write)) { pending_.reserve(kBufferSize); }

Utf16Buffer::~Utf16Buffer() {
    Send();
    // A character cut short at the very end is written as what it is.
    if (!held_.empty()) write_(u"\uFFFD");
}

bool Utf16Buffer::Send() {
    if (pending_.empty()) return true;
    const std::u16string text = Utf16OfUtf8(held_, pending_);
    pending_.clear();
    return text.empty() || write_(text);
}

Utf16Buffer::int_type Utf16Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? 0 : c;
    pending_ += traits_type::to_char_type(c);
    if (pending_.size() >= kBufferSize && !Send()) return traits_type::eof();
    return c;
}

std::streamsize Utf16Buffer::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<std::size_t>(n));
    if (pending_.size() >= kBufferSize && !Send()) return 0;
    return n;
}

int Utf16Buffer::sync() { return Send() ? 0 : -1; }

#ifdef _WIN32

OutputWay OutputWayOf(void* handle) {
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return OutputWay::kBytes;
    return GetConsoleMode(handle, &mode) ? OutputWay::kConsoleUtf16 : OutputWay::kBytes;
}

void WriteConsoleAsUtf16(std::ostream& stream, unsigned long which) {
    const HANDLE console = GetStdHandle(which);
    if (OutputWayOf(console) != OutputWay::kConsoleUtf16) return;
    // Made once per stream and never freed: the stream writes through it to
    // the program's very end.
    auto* buffer = new Utf16Buffer([console](std::u16string_view text) {
        while (!text.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 8192));
            DWORD written = 0;
            if (!WriteConsoleW(console, text.data(), chunk, &written, nullptr) || written == 0)
                return false;
            text.remove_prefix(written);
        }
        return true;
    });
    stream.rdbuf(buffer);
}

#endif

}  // namespace vantor::cli
