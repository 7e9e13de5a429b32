#include "vantor/design/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::design {
namespace {

// Each row one rule of the quoting that Windows programs' runtimes undo;
// the process tests check the round trip through a real program.
TEST(QuoteCommandLine, QuotesOnlyWhatTheRuntimeWouldSplitOrUnescape) {
    const struct {
        std::vector<std::string> argv;
        std::string line;
    } cases[] = {
        {{"nec2c", "-i", "antenna.nec"}, R"(nec2c -i antenna.nec)"},
        {{"nec2c", "-i", "a b.nec"}, R"(nec2c -i "a b.nec")"},
        {{"p", ""}, R"(p "")"},
        {{"p", "tab\there", "new\nline"}, "p \"tab\there\" \"new\nline\""},
        {{"p", R"(say "hi")"}, R"(p "say \"hi\"")"},
        {{"p", R"(C:\dir\)"}, R"(p C:\dir\)"},  // no quotes: backslashes stay single
        {{"p", R"(C:\my dir\)"}, R"(p "C:\my dir\\")"},
        {{"p", R"(a\"b)"}, R"(p "a\\\"b")"},
        {{"p", R"(a\\"b c)"}, R"(p "a\\\\\"b c")"},
        {{"p", R"(a\b c)"}, R"(p "a\b c")"},  // not before a quote: single
        {{"p", "%PATH%", "^&|<>"}, R"(p %PATH% ^&|<>)"},
        {{"p", "\xC3\x89lo\xC3\xAFse"}, "p \xC3\x89lo\xC3\xAFse"},
        {{"C:\\Program Files\\nec2c.exe", "-v"}, R"("C:\Program Files\nec2c.exe" -v)"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteCommandLine(c.argv), c.line) << c.line;
}

}  // namespace
}  // namespace vantor::design
