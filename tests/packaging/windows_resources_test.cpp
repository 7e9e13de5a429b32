// What Windows reads from the programs' resources: the version record that
// the file's properties and Task Manager show, the manifest, the icon.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Program {
    const char* path;
    const wchar_t* file_name;
    bool window;  // the window's manifest part, and always the icon
};

std::wstring Widened(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), size);
    wide.resize(wide.size() - 1);  // without its closing zero
    return wide;
}

// The build's paths are the machine's; under Wine a path from / is on Z:.
std::wstring WindowsPath(const std::string& path) {
    return Widened(!path.empty() && path[0] == '/' ? "Z:" + path : path);
}

void PrintTo(const Program& program, std::ostream* out) { *out << program.path; }

class Resources : public testing::TestWithParam<Program> {};

TEST_P(Resources, CarryTheProjectsVersionAndName) {
    const std::wstring file = WindowsPath(GetParam().path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    ASSERT_GT(size, 0u) << GetParam().path;
    std::vector<unsigned char> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, record.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, (DWORD{VANTOR_VERSION_MAJOR} << 16) | VANTOR_VERSION_MINOR);
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD{VANTOR_VERSION_PATCH} << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, DWORD{VFT_APP});

    const auto text = [&record](const wchar_t* name) {
        wchar_t* value = nullptr;
        UINT chars = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(record.data(), query.c_str(), reinterpret_cast<void**>(&value),
                            &chars) ||
            chars == 0)
            return std::wstring();
        return std::wstring(value, chars - 1);  // without its closing zero
    };
    EXPECT_EQ(text(L"ProductName"), Widened(VANTOR_PRODUCT_NAME));
    EXPECT_EQ(text(L"ProductVersion"), Widened(VANTOR_VERSION));
    EXPECT_EQ(text(L"FileVersion"), Widened(VANTOR_VERSION));
    EXPECT_EQ(text(L"OriginalFilename"), GetParam().file_name);
    EXPECT_EQ(text(L"LegalCopyright"), Widened(VANTOR_COPYRIGHT));
    EXPECT_NE(text(L"LegalCopyright").find(L"MIT licence"), std::wstring::npos);
    EXPECT_NE(text(L"FileDescription").find(Widened(VANTOR_PRODUCT_NAME)), std::wstring::npos);
}

TEST_P(Resources, CarryTheManifestAndTheIcon) {
    const std::wstring file = WindowsPath(GetParam().path);
    const HMODULE module = LoadLibraryExW(
        file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << GetParam().path;
    const HRSRC found =
        FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    const std::string manifest(bytes, SizeofResource(module, found));
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
    // Windows 10 and 11, and 7, the oldest the programs are built for.
    EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);
    EXPECT_NE(manifest.find("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"" VANTOR_VERSION_DOTS "\""), std::string::npos);
    // The user's code page stays: the programs write UTF-16 themselves.
    EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
    // Only the window is DPI-aware and asks for the common controls 6.
    EXPECT_EQ(manifest.find("dpiAware") != std::string::npos, GetParam().window);
    EXPECT_EQ(manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos,
              GetParam().window);
#ifdef VANTOR_WITH_ICON
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)),
              nullptr);  // RT_GROUP_ICON
#endif
    FreeLibrary(module);
}

const Program kPrograms[] = {
    {VANTOR_CLI_EXE, L"vantor-cli.exe", false},
#ifdef VANTOR_WINDOW_EXE
    {VANTOR_WINDOW_EXE, L"vantor.exe", true},
#endif
};

INSTANTIATE_TEST_SUITE_P(Programs, Resources, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& program) {
                             return program.param.window ? std::string("Window")
                                                         : std::string("CommandLine");
                         });

}  // namespace
