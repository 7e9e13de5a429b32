// Uses the real vantor.exe as a user does, from another process: types
// "7,1" and Enter, pastes "1e400" and presses Enter, pastes "30" and goes
// to the button with Tab and presses Enter there, then closes the window. Fails (status 1) on the
// first difference, saying what it was.
//
// Usage: drive_vantor VANTOR.EXE EXPECTED.TXT [SCREENSHOT-DONE-FLAG]
//   With the flag, once the labels are filled it prints "SHOWN X Y", the
//   client area's corner on the screen, and waits until the file exists.
//   EXPECTED.TXT  what `vantor-cli 7.1` prints: the input line, then the
//                 eight texts, each indented by four blanks.
// Typed characters are posted, as the keyboard's are, so a read that
// follows them waits until the window has shown their effect; a read is a
// sent message, which would overtake them otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "UnitMain.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what.c_str());
        ++failures;
    }
}

std::string Narrow(const std::wstring& text) {
    std::string out;
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    out.resize(size_t(length));
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), length, nullptr,
                        nullptr);
    return out;
}

// The text of another process's control.
std::wstring TextOf(HWND control) {
    wchar_t text[512] = {};
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, 512, LPARAM(text), SMTO_ABORTIFHUNG, 5000, &result);
    return text;
}

template <typename Condition>
bool WaitFor(Condition condition, int milliseconds = 10000) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (condition()) return true;
        Sleep(20);
    }
    return condition();
}

struct Found {
    DWORD process;
    const wchar_t* className;
    HWND window;
};

BOOL CALLBACK FindWindowOf(HWND window, LPARAM parameter) {
    auto* found = reinterpret_cast<Found*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (process == found->process && std::wstring(name) == found->className &&
        IsWindowVisible(window)) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

HWND WindowOf(DWORD process, const wchar_t* className) {
    Found found{process, className, nullptr};
    EnumWindows(FindWindowOf, LPARAM(&found));
    return found.window;
}

void PostChar(HWND field, wchar_t key) { PostMessageW(field, WM_CHAR, key, 1); }

// Enter as the keyboard gives it: a key press that the window's loop turns
// into the character.
void PostEnter(HWND field) {
    PostMessageW(field, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageW(field, WM_KEYUP, VK_RETURN, 0xC01C0001);
}

void PutOnClipboard(const std::wstring& text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    WaitFor([] { return OpenClipboard(nullptr) != FALSE; });
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputs("usage: drive_vantor VANTOR.EXE EXPECTED.TXT\n", stderr);
        return 2;
    }
    std::vector<std::string> expected;
    {
        std::ifstream file(argv[2]);
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            expected.push_back(line.size() >= 4 ? line.substr(4) : line);
        }
    }
    if (expected.size() != 9) {
        std::printf("FAIL: %zu lines in the expected texts, not 9\n", expected.size());
        return 1;
    }

    // Wine now and then fails to start a program: only the start is tried
    // again, so a fault of the program itself still fails.
    PROCESS_INFORMATION process{};
    HWND form = nullptr;
    for (int attempt = 1; attempt <= 3 && form == nullptr; ++attempt) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
        if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process)) {
            std::printf("FAIL: cannot start the program (error %lu)\n", GetLastError());
            return 1;
        }
        WaitFor(
            [&] {
                return (form = WindowOf(process.dwProcessId, L"VantorFormMain")) != nullptr ||
                       WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
            },
            30000);
        if (form == nullptr) {
            std::printf("start %d: no window, trying again\n", attempt);
            TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
    }
    if (form == nullptr) {
        std::puts("FAIL: the window never showed");
        return 1;
    }

    HWND field = GetDlgItem(form, kEditFrId);
    const std::map<std::string, std::string> labels{
        {"LabelTitre", expected[1]}, {"LabelA1", expected[2]}, {"LabelA2", expected[2]},
        {"LabelB1", expected[3]},    {"LabelB2", expected[3]}, {"LabelT", expected[4]},
        {"LabelH", expected[5]},     {"LabelH2", expected[6]}, {"LabelL1", expected[7]},
        {"LabelL2", expected[8]},
    };
    const auto labelsHoldExpected = [&](const char* when) {
        for (const auto& [name, text] : labels) {
            const std::string shown = Narrow(TextOf(GetDlgItem(form, ResultLabelId(name))));
            Check(shown == text, std::string(when) + ": " + name + " shows \"" + shown +
                                     "\", not \"" + text + "\"");
        }
    };

    // "7.100" is selected at start: typing replaces it.
    for (wchar_t key : std::wstring(L"7,1")) PostChar(field, key);
    Check(WaitFor([&] { return TextOf(field) == L"7.1"; }),
          "after typing 7,1 the field reads \"" + Narrow(TextOf(field)) + "\"");
    PostEnter(field);
    HWND last = GetDlgItem(form, ResultLabelId("LabelL2"));
    Check(WaitFor([&] { return !TextOf(last).empty(); }), "Enter filled no label");
    labelsHoldExpected("after 7,1 and Enter");
    Check(TextOf(field) == L"7.1", "Enter changed the field to \"" + Narrow(TextOf(field)) + "\"");

    if (argc > 3) {
        // The caller takes its screenshot now, and says so by making the file.
        POINT client{0, 0};
        ClientToScreen(form, &client);
        std::printf("SHOWN %ld %ld\n", client.x, client.y);
        std::fflush(stdout);
        WaitFor([&] { return GetFileAttributesW(argv[3]) != INVALID_FILE_ATTRIBUTES; }, 60000);
    }

    // A pasted text whose value overflows: the error box, then nothing changed.
    PutOnClipboard(L"1e400\r\nsecond line");
    PostMessageW(field, EM_SETSEL, 0, -1);
    PostMessageW(field, WM_PASTE, 0, 0);
    Check(WaitFor([&] { return TextOf(field) == L"1e400"; }),
          "the paste gave \"" + Narrow(TextOf(field)) + "\"");
    PostEnter(field);
    HWND box = nullptr;
    Check(WaitFor([&] { return (box = WindowOf(process.dwProcessId, L"#32770")) != nullptr; }),
          "no error box for 1e400");
    if (box != nullptr) {
        const std::string message = Narrow(TextOf(GetDlgItem(box, 0xFFFF)));
        Check(message ==
                  "D\xc3\xa9"
                  "bordement en virgule flottante.",
              "the error box says \"" + message + "\"");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        Check(WaitFor([&] { return !IsWindow(box); }), "the error box stayed after OK");
    }
    labelsHoldExpected("after the error box");

    // The keyboard between the field and the button: Tab takes the focus to
    // the button, Enter there clicks it, an arrow brings the focus back to
    // the field with its whole text selected.
    const DWORD thread = GetWindowThreadProcessId(form, nullptr);
    const auto focus = [thread] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
    };
    HWND button = GetDlgItem(form, kBpCalculeId);
    PutOnClipboard(L"30");
    PostMessageW(field, EM_SETSEL, 0, -1);
    PostMessageW(field, WM_PASTE, 0, 0);
    Check(WaitFor([&] { return TextOf(field) == L"30"; }), "the paste of 30 did not arrive");
    PostMessageW(field, WM_KEYDOWN, VK_TAB, 0x000F0001);
    Check(WaitFor([&] { return focus() == button; }), "Tab did not take the focus to the button");
    PostMessageW(button, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    HWND title = GetDlgItem(form, ResultLabelId("LabelTitre"));
    Check(WaitFor([&] { return TextOf(title) == L"Vantor pour 30.000 Mhz a 150.000 Mhz."; }),
          "Enter on the button gave the title \"" + Narrow(TextOf(title)) + "\"");
    PostMessageW(button, WM_KEYDOWN, VK_LEFT, 0x014B0001);
    Check(WaitFor([&] { return focus() == field; }), "Left on the button did not go to the field");
    DWORD_PTR selection = 0;
    SendMessageTimeoutW(field, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &selection);
    Check(LOWORD(selection) == 0 && HIWORD(selection) == 2,
          "the field's selection is " + std::to_string(LOWORD(selection)) + " to " +
              std::to_string(HIWORD(selection)) + ", not all of \"30\"");

    // Closing ends the program with status 0, without a question.
    PostMessageW(form, WM_CLOSE, 0, 0);
    DWORD status = 259;
    if (WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &status);
    Check(status == 0, "exit status " + std::to_string(status) + " after WM_CLOSE");
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    if (failures == 0) std::puts("drive_vantor: all checks passed");
    return failures == 0 ? 0 : 1;
}
