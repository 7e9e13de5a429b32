// Test helpers for code that runs helper programs: finding them in PATH,
// and changing an environment variable for one test.
// Windows: the same with its own calls, values and paths as UTF-8 in and
// out, and the program's ".exe" added to a name.
#pragma once

#ifdef _WIN32
#include <windows.h>
// windows.h names ReplaceFileW so; ours is vantor::design::ReplaceFile.
#undef ReplaceFile
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor::testing_support {

#ifdef _WIN32
inline constexpr char kPathSeparator = ';';
// The variable that names the temporary folder (GetTempPathW reads it first).
inline constexpr const char* kTempVariable = "TMP";
inline constexpr const char* kProgramSuffix = ".exe";
#else
inline constexpr char kPathSeparator = ':';
inline constexpr const char* kTempVariable = "TMPDIR";
inline constexpr const char* kProgramSuffix = "";
#endif

inline std::filesystem::path PathOfUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The folder of the running test program, where the test helpers are built.
inline std::filesystem::path OwnFolder() {
#ifdef _WIN32
    wchar_t own[MAX_PATH * 4];
    const DWORD size = GetModuleFileNameW(nullptr, own, MAX_PATH * 4);
    return std::filesystem::path(std::wstring(own, size)).parent_path();
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

// The variable's value (UTF-8), or nothing when it is not set.
inline std::optional<std::string> Variable(const char* name) {
#ifdef _WIN32
    const wchar_t* value = _wgetenv(PathOfUtf8(name).c_str());
    if (value == nullptr) return std::nullopt;
    return Utf8Text(value);
#else
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return value;
#endif
}

// Where PATH finds an executable `name`, or nothing.
inline std::optional<std::filesystem::path> FindInPath(std::string_view name) {
    const std::string path = Variable("PATH").value_or("");
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t end = rest.find(kPathSeparator);
        std::filesystem::path candidate = PathOfUtf8(rest.substr(0, end)) / PathOfUtf8(name);
#ifdef _WIN32
        if (!candidate.has_extension()) candidate += ".exe";
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
#else
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
#endif
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    }
    return std::nullopt;
}

// Sets (an empty value on Windows: removes) or removes an environment
// variable; UTF-8.
inline void SetVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    _wputenv_s(PathOfUtf8(name).c_str(), value ? PathOfUtf8(*value).c_str() : L"");
#else
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
#endif
}

// Sets an environment variable for the lifetime of the object, then puts
// back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name), old_(Variable(name)) {
        SetVariable(name, value);
    }
    ~ScopedVariable() { SetVariable(name_, old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A directory of the test's own, removed with its content at the end.
class ScratchDirectory {
  public:
    ScratchDirectory() {
#ifdef _WIN32
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path name =
                std::filesystem::temp_directory_path() /
                ("vantor-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(counter++) + "-" + std::to_string(GetTickCount64()));
            std::error_code error;
            if (std::filesystem::create_directory(name, error)) path_ = name;
        }
#else
        std::string name = (std::filesystem::temp_directory_path() / "vantor-test-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) path_ = name;
#endif
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace vantor::testing_support
