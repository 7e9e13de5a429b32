#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "replacement.h"
#include "vantor/design/output_file.h"

namespace vantor::design {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

// mkstemp's six characters after the name.
constexpr std::string_view kTemplateSuffix = ".XXXXXX";
static_assert(kTemplateSuffix.size() == kTemporarySuffixSize);

// A new, empty file in `folder`, named after `path`, opened for writing;
// -1 with errno set when the folder refuses it.
int MakeTemporary(const fs::path& path, std::string& name) {
    name =
        (FolderOf(path) / ("." + path.filename().string() + std::string(kTemplateSuffix))).string();
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    const int fd = ::mkstemp(pattern.data());
    name = pattern.data();
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

std::error_code ProbeBeside(const fs::path& path) {
    std::string probe;
    const int fd = MakeTemporary(path, probe);
    if (fd < 0) return LastError();
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::string temporary;
    const int fd = MakeTemporary(path, temporary);
    if (fd < 0) throw std::system_error(LastError(), "cannot write " + path.string());
    // The mode of the file it replaces, or rw-r--r-- (not mkstemp's rw-------);
    // reading the umask would change it for every thread for a moment.
    struct stat old = {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 0777) : 0644;
    bool written = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0;
    std::error_code error = written ? std::error_code() : LastError();
    if (::close(fd) != 0 && written) {
        written = false;
        error = LastError();
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        error = LastError();
    }
    if (!written) {
        ::unlink(temporary.c_str());
        throw std::system_error(error, "cannot write " + path.string());
    }
}

}  // namespace vantor::design
