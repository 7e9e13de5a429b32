// What the two process back ends share (process_posix.cpp,
// process_win32.cpp): the temporary directory's files and the reading of a
// helper's last words.
#include "vantor/design/process.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "vantor/design/path_text.h"

namespace vantor::design {

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error_code overload reports failure instead of throwing, since an exception leaving a
    // destructor would end the program; what cannot be removed stays behind.
    std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::Write(const std::string& name, const std::string& text) const {
    std::ofstream file(path_ / PathOfUtf8(name), std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a write that fails only then, on a full disk for instance,
    // still shows in the test below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + Utf8Text(path_ / PathOfUtf8(name)));
}

std::string TempDirectory::Read(const std::string& name) const {
    std::ifstream file(path_ / PathOfUtf8(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Trailing blanks and line ends go first: "x\n  bad card \r\n" has end at 11 and start at 4,
// giving "bad card". Blank text gives "".
std::string LastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return "";
    const std::size_t newline = text.find_last_of('\n', end);
    const std::size_t start =
        text.find_first_not_of(" \t", newline == std::string::npos ? 0 : newline + 1);
    return text.substr(start, end + 1 - start);
}

}  // namespace vantor::design
