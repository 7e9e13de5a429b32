/*
 * Turns one input text and its Calculation into text for output: a readable block, a TSV line, a
 * JSON object or a problem message. FormatProblem, AppendTsvLine and FormatJson branch on
 * calculation.kind and read the result fields only for kTexts; FormatBlock expects a caller that
 * has already made that check. Two kinds of escaping sit underneath: AppendEscapedForLine works
 * byte by byte and passes bytes from 0x80 up unchanged, while JsonString and EscapeForMessage step
 * through the text by the lengths that Utf8SequenceLength returns. No state is kept between calls.
 */
#include "cli_output.h"

#include <cstdint>

#include "imperial.h"
#include "vantor/overflow.h"
#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence at the start of s, or 0.
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The size test comes first, so a sequence cut off by the end of s yields 0 instead of a read
    // past it. The byte(1) range checks below rely on continuation(1) having passed.
    const auto continuation = [&](std::size_t i) {
        return i < s.size() && (byte(i) & 0xC0) == 0x80;
    };
    // Read without a size check: s must not be empty. The loops that call this test empty() first.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2. A stray
    // continuation byte (80 to BF) matches no range and ends at the final return 0.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

// A JSON string literal. Invalid UTF-8 becomes U+FFFD, since JSON text
// must be Unicode.
std::string JsonString(std::string_view s) {
    std::string out = "\"";
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.front());
        const std::size_t length = Utf8SequenceLength(s);
        if (length == 0) {
            out += "\\ufffd";
            s.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out.append(s.substr(0, length));
        }
        // Bytes escaped above are ASCII, so length is 1 for them and this step fits all three
        // branches.
        s.remove_prefix(length);
    }
    return out + '"';
}

// True for the bytes that EscapeForLine rewrites.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\'; }

}  // namespace

void AppendEscapedForLine(std::string& out, std::string_view text) {
    // A typeable text has nothing to escape: it is appended in one piece.
    std::size_t plain = 0;
    while (plain < text.size() && !NeedsEscape(static_cast<unsigned char>(text[plain]))) ++plain;
    // The first append may reallocate out, so text must not be a view into out: the loop below
    // still reads from it.
    out.append(text.substr(0, plain));
    for (const char ch : text.substr(plain)) {
        const auto c = static_cast<unsigned char>(ch);
        // Doubling the backslash keeps the output unambiguous: a typed backslash and t give \\t, a
        // real TAB gives \t.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (NeedsEscape(c)) {
            // A line feed has no short form and lands here as \x0a, which keeps the result on one
            // line.
            out += "\\x";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += ch;
        }
    }
}

std::string EscapeForLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscapedForLine(out, text);
    return out;
}

std::string EscapeForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        // One-byte sequences are ASCII and share the line escaper, so control bytes and
        // backslashes look the same in both functions. Longer sequences are copied whole.
        if (length == 1) {
            AppendEscapedForLine(out, text.substr(0, 1));
        } else if (length > 1) {
            out.append(text.substr(0, length));
        } else {
            const auto c = static_cast<unsigned char>(text.front());
            out += "\\x";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        }
        // An invalid byte has length 0 but must still be consumed, or the loop would never end.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

std::string FileNameForLine(std::string_view name) {
#ifdef _WIN32
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are copied without a UTF-8 check, unlike in the branch for other
        // systems.
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
#else
    return EscapeForMessage(name);
#endif
}

std::string FormatBlock(std::string_view text, const ResultTexts& t) {
    std::string out = EscapeForLine(text) + '\n';
    // The order differs from TSV and JSON, which put B before A and T after H2. The list holds
    // pointers, so the strings are not copied.
    for (const std::string* line :
         {&t.TextTitre, &t.TextA, &t.TextB, &t.TextT, &t.TextH, &t.TextH2, &t.TextL1, &t.TextL2}) {
        out += "    " + *line + '\n';
    }
    return out;
}

// Returns no trailing newline; the caller adds the program name and the line end.
std::string FormatProblem(std::string_view text, const Calculation& calculation) {
    const std::string quoted = "\"" + EscapeForLine(text) + "\": ";
    switch (calculation.kind) {
        case Calculation::Kind::kNothing:
            return quoted + "no frequency: the text reads as zero or is not a number";
        case Calculation::Kind::kOverflow:
            return quoted + MessageWithFullStop(kOverflowMessage);
        case Calculation::Kind::kTexts:
            break;
    }
    return {};
}

std::string FormatTsvLine(std::string_view text, const Calculation& calculation) {
    std::string out;
    AppendTsvLine(out, text, calculation);
    return out;
}

void AppendTsvLine(std::string& out, std::string_view text, const Calculation& calculation) {
    // Escaping turns a TAB or line feed in the input into visible characters, so the first real
    // TAB in the line ends the input column.
    AppendEscapedForLine(out, text);
    switch (calculation.kind) {
        case Calculation::Kind::kNothing:
            out += "\tnone\n";
            return;
        case Calculation::Kind::kOverflow:
            out += "\toverflow\n";
            return;
        case Calculation::Kind::kTexts:
            break;
    }
    const ResultTexts& t = calculation.texts;
    // These fields are appended unescaped: the line has nine columns as long as none of them holds
    // a TAB or line feed.
    for (const std::string* field :
         {&t.TextTitre, &t.TextB, &t.TextA, &t.TextH, &t.TextH2, &t.TextT, &t.TextL1, &t.TextL2}) {
        out += '\t';
        out += *field;
    }
    out += '\n';
}

std::string FormatJson(std::string_view text, const Calculation& calculation, bool imperial) {
    std::string out = "{\"input\":" + JsonString(text) + ",\"outcome\":";
    switch (calculation.kind) {
        case Calculation::Kind::kNothing:
            // The object is closed here, so an outcome without results has no dimensions, and
            // imperial has no effect on it.
            return out + "\"none\"}\n";
        case Calculation::Kind::kOverflow:
            return out +
                   "\"overflow\",\"message\":" + JsonString(MessageWithFullStop(kOverflowMessage)) +
                   "}\n";
        case Calculation::Kind::kTexts:
            break;
    }
    const ResultTexts& t = calculation.texts;
    out += "\"texts\",\"texts\":{";
    const std::pair<const char*, const std::string*> texts[] = {
        {"TextTitre", &t.TextTitre}, {"TextB", &t.TextB},   {"TextA", &t.TextA},
        {"TextH", &t.TextH},         {"TextH2", &t.TextH2}, {"TextT", &t.TextT},
        {"TextL1", &t.TextL1},       {"TextL2", &t.TextL2},
    };
    // Empty before the first member and a comma afterwards, which avoids a trailing comma. It is
    // reset before the second object for the same reason.
    const char* separator = "";
    for (const auto& [name, value] : texts) {
        out += separator + JsonString(name) + ':' + JsonString(*value);
        separator = ",";
    }
    const AntennaDimensions& d = calculation.dimensions;
    const std::pair<const char*, double> numbers[] = {
        {"F", d.F}, {"A", d.A},     {"B", d.B},     {"C", d.C},
        {"T", d.T}, {"H20", d.H20}, {"H30", d.H30}, {"H40", d.H40},
    };
    out += "},\"dimensions\":{";
    separator = "";
    for (const auto& [name, value] : numbers) {
        // Unlike the texts, the value is written without quotes, as a JSON number.
        out += separator + JsonString(name) + ':' + FormatShortest(value);
        separator = ",";
    }
    out += '}';
    if (imperial) out += ",\"imperial\":{" + ImperialJsonMembers(d) + '}';
    return out + "}\n";
}

}  // namespace vantor::cli
