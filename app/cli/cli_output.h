// How vantor-cli writes one calculation: as a readable block, as a TSV line
// and as a JSON object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vantor/calculation.h"

namespace vantor::cli {

// The input as one safe line: '\\', TAB, CR and the other control bytes are
// written as \\, \t, \r and \xHH; every other byte as it is. A typeable
// text ("7.100") is therefore written unchanged.
std::string EscapeForLine(std::string_view text);

// A file's name as a message shows it. On Windows, where '\' separates the
// folders, backslashes stay single and every control byte is written \xHH
// (so "\t" in a name is never a TAB); elsewhere as EscapeForMessage.
//   Windows: "C:\Users\a\tab<TAB>.csv" -> "C:\Users\a\tab\x09.csv"
std::string FileNameForLine(std::string_view name);

// EscapeForLine(text), appended to `out`.
void AppendEscapedForLine(std::string& out, std::string_view text);

// What was typed, named in a message: as EscapeForLine, and every byte that
// is not part of well-formed UTF-8 as \xHH too, so that the message stays
// valid UTF-8 whatever the arguments held. "7.1" and "\xC3\xA9" (an e with
// its accent) are written as they are; the lone byte \xBE as the four
// characters \xbe.
std::string EscapeForMessage(std::string_view text);

// The results block, the eight texts in the window's reading order:
// title, A, B, T, H, H2, then both wire lines, each on its own line.
std::string FormatBlock(std::string_view text, const ResultTexts& texts);

// The message for a text that gives no result; empty for kTexts.
std::string FormatProblem(std::string_view text, const Calculation& calculation);

// input TAB eight texts (TextTitre, TextB, TextA, TextH, TextH2, TextT,
// TextL1, TextL2) separated by TABs, or input TAB "none" / "overflow".
std::string FormatTsvLine(std::string_view text, const Calculation& calculation);

// FormatTsvLine(text, calculation), appended to `out`: a batch gathers its lines
// in one buffer.
void AppendTsvLine(std::string& out, std::string_view text, const Calculation& calculation);

// One JSON object on one line: input, outcome ("texts", "none",
// "overflow"), and for texts the eight texts and the stored doubles in their
// shortest form that reads back to the same double; with `imperial`, the
// lengths in feet and inches as well ("imperial":{...}, see imperial.h).
std::string FormatJson(std::string_view text, const Calculation& calculation,
                       bool imperial = false);

}  // namespace vantor::cli
