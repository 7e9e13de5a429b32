// What output_file.cpp shares with its two back ends, output_file_posix.cpp
// and output_file_win32.cpp (ReplaceFile itself is theirs).
#pragma once

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace vantor::design {

// The temporary beside NAME is ".NAME" and a dot with six characters.
inline constexpr std::size_t kTemporarySuffixSize = 7;

// The folder of `path`; "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// Makes and removes a temporary file beside `path`: the system's reason when
// the folder refuses it, an empty code otherwise.
std::error_code ProbeBeside(const std::filesystem::path& path);

}  // namespace vantor::design
