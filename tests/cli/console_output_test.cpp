#include "console_output.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <ostream>
#include <string>

#ifdef _WIN32
#include "program_environment.h"
#endif

namespace vantor::cli {
namespace {

std::u16string Converted(std::string_view bytes) {
    std::string held;
    std::u16string text = Utf16OfUtf8(held, bytes);
    if (!held.empty()) text += u"<held>";
    return text;
}

TEST(Utf16OfUtf8, ConvertsWhatTheProgramWrites) {
    EXPECT_EQ(Converted("vantor-cli: \"1e400\": D\xC3\xA9"
                        "bordement.\n"),
              u"vantor-cli: \"1e400\": D\u00E9bordement.\n");
    EXPECT_EQ(Converted("\xE2\x82\xAC \xF0\x9F\x93\xA1"), u"\u20AC \U0001F4E1");  // euro, antenna
    EXPECT_EQ(Converted(""), u"");
    EXPECT_EQ(Converted("\r\n\t"), u"\r\n\t");
}

// Whatever is not UTF-8 shows as U+FFFD, one for each byte that starts no
// character or each piece cut short, and nothing after it is lost.
TEST(Utf16OfUtf8, ReplacesWhatIsNotUtf8) {
    EXPECT_EQ(Converted("\xFF!"), u"\uFFFD!");
    EXPECT_EQ(Converted("\x80"
                        "a"),
              u"\uFFFD"
              "a");
    EXPECT_EQ(Converted("\xC0\x80"), u"\uFFFD\uFFFD");                      // overlong
    EXPECT_EQ(Converted("\xE0\x80\x80"), u"\uFFFD\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(Converted("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");            // a surrogate
    EXPECT_EQ(Converted("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");  // beyond U+10FFFF
    EXPECT_EQ(Converted("\xC3"
                        "a"),
              u"\uFFFD"
              "a");
    EXPECT_EQ(Converted("\xE2\x82"
                        "a"),
              u"\uFFFD"
              "a");
}

// A character cut by the end of one write is finished by the next.
TEST(Utf16OfUtf8, KeepsACharacterCutShortForTheNextCall) {
    std::string held;
    EXPECT_EQ(Utf16OfUtf8(held, "D\xC3"), u"D");
    EXPECT_EQ(held, "\xC3");
    EXPECT_EQ(Utf16OfUtf8(held,
                          "\xA9"
                          "b"),
              u"\u00E9"
              "b");
    EXPECT_EQ(held, "");
    EXPECT_EQ(Utf16OfUtf8(held, "\xF0\x9F"), u"");
    EXPECT_EQ(Utf16OfUtf8(held, "\x93"), u"");
    EXPECT_EQ(Utf16OfUtf8(held, "\xA1"), u"\U0001F4E1");
    // A byte that cannot go on is not held.
    EXPECT_EQ(Utf16OfUtf8(held, "\xE0\x80"), u"\uFFFD\uFFFD");
    EXPECT_EQ(held, "");
}

// The stream hands the writer whole characters at each flush.
TEST(Utf16Buffer, WritesWholeCharactersAtEachFlush) {
    std::u16string console;
    int writes = 0;
    Utf16Buffer buffer([&](std::u16string_view text) {
        console += text;
        ++writes;
        return true;
    });
    std::ostream stream(&buffer);
    stream << "vantor-cli: D\xC3";
    EXPECT_EQ(writes, 0);
    stream.flush();
    EXPECT_EQ(console, u"vantor-cli: D");
    stream << "\xA9"
              "bordement.\n"
           << std::flush;
    EXPECT_EQ(console,
              u"vantor-cli: D\u00E9"
              "bordement.\n");
    EXPECT_EQ(writes, 2);
    // A long text goes out in pieces before the flush, none cut in a character.
    const std::string many(10000, 'e');
    std::string accents;
    for (int i = 0; i < 5000; ++i) accents += "\xC3\xA9";
    stream << many << accents << std::flush;
    EXPECT_EQ(console.size(), 25u + 10000u + 5000u);
    EXPECT_EQ(console.substr(console.size() - 5000), std::u16string(5000, u'\u00E9'));
    EXPECT_TRUE(stream.good());
}

TEST(Utf16Buffer, FailsTheStreamWhenTheWriterFails) {
    Utf16Buffer buffer([](std::u16string_view) { return false; });
    std::ostream stream(&buffer);
    stream << "7.100\n" << std::flush;
    EXPECT_TRUE(stream.bad());
}

#ifdef _WIN32
// The decision: a console takes UTF-16; a file, a pipe and NUL the bytes.
TEST(OutputWayOf, IsUtf16ForAConsoleAndBytesForTheRest) {
    EXPECT_EQ(OutputWayOf(nullptr), OutputWay::kBytes);
    EXPECT_EQ(OutputWayOf(INVALID_HANDLE_VALUE), OutputWay::kBytes);

    const testing_support::ScratchDirectory scratch;
    const std::wstring name = (scratch.Path() / "out.txt").wstring();
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OutputWayOf(file), OutputWay::kBytes);
    CloseHandle(file);

    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
    EXPECT_EQ(OutputWayOf(write_end), OutputWay::kBytes);
    CloseHandle(read_end);
    CloseHandle(write_end);

    // _isatty calls NUL a terminal; GetConsoleMode does not.
    const HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(nul, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OutputWayOf(nul), OutputWay::kBytes);
    CloseHandle(nul);

    // The console's screen buffer, when the test has a console.
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (console == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no console to open (CONOUT$)";
    EXPECT_EQ(OutputWayOf(console), OutputWay::kConsoleUtf16);
    CloseHandle(console);
}
#endif

}  // namespace
}  // namespace vantor::cli
