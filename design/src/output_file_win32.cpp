#include <windows.h>
// windows.h names ReplaceFileW so; ours is vantor::design::ReplaceFile.
#undef ReplaceFile

#include <algorithm>
#include <atomic>
#include <cwchar>

#include "replacement.h"
#include "vantor/design/output_file.h"
#include "vantor/design/path_text.h"

namespace vantor::design {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

// A new, empty file beside `path`, ".NAME" and six characters from the
// process, a counter and the clock, open for writing; an invalid handle
// with the reason in GetLastError when the folder refuses it.
HANDLE MakeTemporary(const fs::path& path, fs::path& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned long long mix =
            GetTickCount64() * 2654435761u + GetCurrentProcessId() * 40503u + counter++;
        wchar_t suffix[8];
        std::swprintf(suffix, 8, L".%06llx", mix & 0xFFFFFF);
        name = FolderOf(path) / (L"." + path.filename().wstring() + suffix);
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::error_code ProbeBeside(const fs::path& path) {
    fs::path probe;
    const HANDLE file = MakeTemporary(path, probe);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    CloseHandle(file);
    DeleteFileW(probe.c_str());
    return {};
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    fs::path temporary;
    const HANDLE file = MakeTemporary(path, temporary);
    if (file == INVALID_HANDLE_VALUE)
        throw std::system_error(LastError(), "cannot write " + Utf8Text(path));
    bool written = WriteAll(file, bytes);
    std::error_code error = written ? std::error_code() : LastError();
    if (!CloseHandle(file) && written) {
        written = false;
        error = LastError();
    }
    // Replaces the old file in one step, as rename does on POSIX.
    if (written && !MoveFileExW(temporary.c_str(), path.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        error = LastError();
    }
    if (!written) {
        DeleteFileW(temporary.c_str());
        throw std::system_error(error, "cannot write " + Utf8Text(path));
    }
}

}  // namespace vantor::design
