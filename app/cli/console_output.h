// How vantor-cli's results and errors reach a Windows console. A console
// shows the bytes written to it in its own code page (850, 437 or 1252, not
// UTF-8), so "Débordement" in UTF-8 would show as "DÃ©bordement": to a
// console the text goes as UTF-16 through WriteConsoleW. A file or a pipe
// gets the UTF-8 bytes as they are, as on every other system. Both end their
// lines with '\n' alone, results and errors alike (a console starts the next
// line at its left edge).
#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace vantor::cli {

// How a standard stream is written.
enum class OutputWay {
    kBytes,         // the UTF-8 bytes (a file, a pipe, NUL, and every stream off Windows)
    kConsoleUtf16,  // UTF-16 through WriteConsoleW
};

// The UTF-16 of the UTF-8 in `held` + `bytes`. What ends the text half way
// through a character stays in `held` for the next call; an invalid byte,
// an overlong form or a surrogate becomes U+FFFD.
//   ("", "D\xC3\xA9") -> u"Dé"          ("", "\xC3") -> u"", held "\xC3"
//   ("\xC3", "\xA9") -> u"é"            ("", "\xFF!") -> u"\xFFFD!"
std::u16string Utf16OfUtf8(std::string& held, std::string_view bytes);

// A stream buffer that gathers what is written and hands it to `write` as
// UTF-16 whenever it is flushed or full. `write` returns false when it could
// not write; the stream then fails.
class Utf16Buffer : public std::streambuf {
  public:
    using Writer = std::function<bool(std::u16string_view)>;
    explicit Utf16Buffer(Writer write);
    ~Utf16Buffer() override;
    Utf16Buffer(const Utf16Buffer&) = delete;
    Utf16Buffer& operator=(const Utf16Buffer&) = delete;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    bool Send();
    Writer write_;
    std::string pending_;
    std::string held_;
};

#ifdef _WIN32
// The decision for a stream's handle (a HANDLE): kConsoleUtf16 when
// GetConsoleMode succeeds on it, a console; kBytes otherwise: a file, a
// pipe, NUL (which _isatty takes for a terminal), no handle at all.
OutputWay OutputWayOf(void* handle);

// Points `stream` at the console, through a Utf16Buffer that calls
// WriteConsoleW, when the standard handle `which` (STD_OUTPUT_HANDLE,
// STD_ERROR_HANDLE) is one; otherwise leaves the stream as it is. For the
// whole run: the buffer lives until the program ends.
void WriteConsoleAsUtf16(std::ostream& stream, unsigned long which);
#endif

}  // namespace vantor::cli
