#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string_view>
#include <thread>
#include <utility>

#include "vantor/design/command_line.h"
#include "vantor/design/path_text.h"
#include "vantor/design/process.h"

namespace vantor::design {
namespace {

namespace fs = std::filesystem;

// As POSIX reports a program ended by SIGTERM, so callers read one status.
constexpr DWORD kStoppedStatus = 128 + 15;

std::runtime_error SystemError(const std::string& what, DWORD code) {
    return std::runtime_error(what + ": Windows error " + std::to_string(code));
}

// A handle closed however the caller leaves.
class Handle {
  public:
    explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
    ~Handle() { Reset(); }
    Handle(Handle&& other) noexcept : handle_(other.release()) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE release() { return std::exchange(handle_, nullptr); }
    void Reset(HANDLE handle = nullptr) {
        if (valid()) CloseHandle(handle_);
        handle_ = handle;
    }

  private:
    HANDLE handle_;
};

// The variable's value, or nothing when it is not set.
std::optional<std::wstring> Variable(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

// An inheritable handle on `file` for the child's standard input or output.
Handle OpenForChild(const fs::path& file, bool write) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    Handle handle(CreateFileW(file.c_str(), write ? GENERIC_WRITE : GENERIC_READ, share, &inherit,
                              write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
    if (!handle.valid()) throw SystemError("cannot open " + Utf8Text(file), GetLastError());
    return handle;
}

// A job that ends its programs when its last handle closes: ours, so that
// they end with the caller even when it crashes.
Handle KillOnCloseJob() {
    Handle job(CreateJobObjectW(nullptr, nullptr));
    if (!job.valid()) throw SystemError("cannot make a job object", GetLastError());
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                 sizeof limits))
        throw SystemError("cannot set up a job object", GetLastError());
    return job;
}

// The three standard handles given to the child, and only those: two
// programs started at once from two threads must not inherit each other's
// files, which would keep them open after their own program has ended.
class InheritedHandles {
  public:
    explicit InheritedHandles(std::span<const HANDLE> handles)
        : handles_(handles.begin(), handles.end()) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        buffer_.resize(size);
        list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data());
        if (!InitializeProcThreadAttributeList(list_, 1, 0, &size))
            throw SystemError("cannot list the inherited handles", GetLastError());
        if (!UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                       handles_.size() * sizeof(HANDLE), nullptr, nullptr)) {
            DeleteProcThreadAttributeList(list_);
            throw SystemError("cannot list the inherited handles", GetLastError());
        }
    }
    ~InheritedHandles() { DeleteProcThreadAttributeList(list_); }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;
    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

  private:
    std::vector<HANDLE> handles_;
    std::vector<unsigned char> buffer_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

struct StartedProgram {
    HANDLE process = nullptr;
    HANDLE job = nullptr;
};

// Starts the program suspended, puts it into a job of its own and lets it
// run; nothing started when argv[0] is not in PATH.
StartedProgram Spawn(const ProgramCall& call) {
    const std::optional<fs::path> program = FindProgram(call.argv.at(0));
    if (!program) return {};

    const Handle input = OpenForChild(
        call.input_name.empty() ? fs::path(L"NUL") : call.directory / PathOfUtf8(call.input_name),
        false);
    const Handle output = OpenForChild(call.directory / PathOfUtf8(call.output_name), true);
    const Handle error = OpenForChild(call.directory / PathOfUtf8(call.error_name), true);
    const HANDLE standard[] = {input.get(), output.get(), error.get()};
    const InheritedHandles inherited(standard);

    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input.get();
    startup.StartupInfo.hStdOutput = output.get();
    startup.StartupInfo.hStdError = error.get();
    startup.lpAttributeList = inherited.get();

    Handle job = KillOnCloseJob();
    std::wstring command_line = PathOfUtf8(QuoteCommandLine(call.argv)).wstring();
    PROCESS_INFORMATION started = {};
    const DWORD flags = CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT |
                        EXTENDED_STARTUPINFO_PRESENT;
    if (!CreateProcessW(program->c_str(), command_line.data(), nullptr, nullptr, TRUE, flags,
                        nullptr, call.directory.c_str(), &startup.StartupInfo, &started))
        throw SystemError("cannot run " + call.argv[0], GetLastError());
    Handle process(started.hProcess);
    const Handle thread(started.hThread);
    if (!AssignProcessToJobObject(job.get(), process.get())) {
        const DWORD code = GetLastError();
        TerminateProcess(process.get(), kStoppedStatus);
        throw SystemError("cannot put " + call.argv[0] + " into a job", code);
    }
    ResumeThread(thread.get());
    return {process.release(), job.release()};
}

// Its end, once its handle is signalled. A program ended by a crash shows
// its exception code (0xC0000005 and the like, negative here).
ProgramEnd EndOf(HANDLE process) {
    DWORD status = kStoppedStatus;
    GetExitCodeProcess(process, &status);
    return ProgramEnd{true, static_cast<int>(status)};
}

}  // namespace

TempDirectory::TempDirectory() {
    // GetTempPathW's folder ends with a backslash and is at most MAX_PATH + 1.
    std::wstring base(MAX_PATH + 2, L'\0');
    base.resize(GetTempPathW(static_cast<DWORD>(base.size()), base.data()));
    if (base.empty()) throw SystemError("cannot find the temporary folder", GetLastError());
    // A name from the process, a counter and the clock; tried until one is free.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t name[64];
        std::swprintf(name, 64, L"vantor-%lx-%x-%llx", GetCurrentProcessId(), counter++,
                      static_cast<unsigned long long>(GetTickCount64()));
        const fs::path path = fs::path(base) / name;
        if (CreateDirectoryW(path.c_str(), nullptr)) {
            path_ = path;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    throw SystemError("cannot make a temporary directory", GetLastError());
}

std::optional<fs::path> FindProgram(const std::string& name) {
    if (name.find_first_of("/\\:") != std::string::npos) return PathOfUtf8(name);
    const fs::path file_name = PathOfUtf8(name);
    const std::wstring folders = Variable(L"PATH").value_or(L"");
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(L';', start), folders.size());
        const std::wstring_view folder = std::wstring_view(folders).substr(start, end - start);
        start = end + 1;
        if (folder.empty()) continue;
        fs::path file = fs::path(folder) / file_name;
        if (!file.has_extension()) file += L".exe";
        std::error_code error;
        if (fs::is_regular_file(file, error)) return fs::absolute(file, error);
    }
    return std::nullopt;
}

std::optional<fs::path> FindHelper(const std::string& name) {
    if (name.find_first_of("/\\:") == std::string::npos) {
        // The running program's file; a longer name than the buffer is cut
        // short and said so, and then the folder is not looked in.
        std::wstring own(MAX_PATH, L'\0');
        DWORD size = 0;
        while ((size = GetModuleFileNameW(nullptr, own.data(), static_cast<DWORD>(own.size()))) ==
                   own.size() &&
               own.size() < 32768)
            own.resize(own.size() * 2);
        if (size > 0 && size < own.size()) {
            own.resize(size);
            fs::path file = fs::path(own).parent_path() / PathOfUtf8(name);
            if (!file.has_extension()) file += L".exe";
            std::error_code error;
            if (fs::is_regular_file(file, error)) return file;
        }
    }
    return FindProgram(name);
}

ProgramEnd RunProgram(const ProgramCall& call) {
    RunningProgram program(call);
    if (!program.Found()) return ProgramEnd{false, 0};
    for (;;) {
        if (const std::optional<ProgramEnd> end = program.Poll()) return *end;
        RunningProgram* const one[] = {&program};
        WaitForAnEnd(one, std::chrono::milliseconds(1000));
    }
}

RunningProgram::RunningProgram(const ProgramCall& call) {
    const StartedProgram started = Spawn(call);
    process_ = started.process;
    job_ = started.job;
}

void RunningProgram::Close() {
    if (process_ != nullptr) CloseHandle(process_);
    if (job_ != nullptr) CloseHandle(job_);  // ends whatever still runs in it
    process_ = nullptr;
    job_ = nullptr;
}

RunningProgram::~RunningProgram() {
    try {
        Stop();
    } catch (const std::exception&) {  // nothing more can be done for it here
    }
}

std::optional<ProgramEnd> RunningProgram::Poll() {
    if (process_ == nullptr) return end_;
    if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0) return std::nullopt;
    end_ = EndOf(process_);
    Close();
    return end_;
}

void RunningProgram::Stop() {
    if (process_ == nullptr) return;
    TerminateJobObject(job_, kStoppedStatus);
    WaitForSingleObject(process_, INFINITE);
    end_ = EndOf(process_);
    Close();
}

void WaitForAnEnd(std::span<RunningProgram* const> programs, std::chrono::milliseconds timeout) {
    std::vector<HANDLE> ends;
    for (const RunningProgram* program : programs) {
        if (program->process_ == nullptr) return;  // ended already
        ends.push_back(program->process_);
    }
    if (ends.empty() || ends.size() > MAXIMUM_WAIT_OBJECTS) {
        constexpr std::chrono::milliseconds kBlindWait{2};
        std::this_thread::sleep_for(ends.empty() ? timeout : std::min(timeout, kBlindWait));
        return;
    }
    WaitForMultipleObjects(static_cast<DWORD>(ends.size()), ends.data(), FALSE,
                           static_cast<DWORD>(timeout.count()));
}

}  // namespace vantor::design
