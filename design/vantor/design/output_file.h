// Writing files whole or not at all: those the user names (CSV, Touchstone,
// the plot), checked before the sweep runs, and the solver cache's entries.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace vantor::design {

// Why `path` cannot take an output file, or an empty code when it can: it
// is a folder (is_a_directory), its folder is missing (no_such_file_or_
// directory), is not a folder (not_a_directory), or refuses a new file
// (the system's reason: permission_denied, read_only_file_system...). The
// check makes and removes a probe file in the folder, so it tells what a
// write would meet.
//   "nodir/x.csv" (no folder nodir) -> no_such_file_or_directory
//   "/tmp" -> is_a_directory     "/tmp/x.csv" -> {}
std::error_code OutputPathProblem(const std::filesystem::path& path);

// Writes `bytes` into a new file beside `path` and renames it over `path`,
// so that a failed write (a full disk, a file size limit) leaves the file
// that was there intact and no temporary file behind. Throws
// std::system_error with the system's reason otherwise.
// The temporary file is ".NAME.XXXXXX" beside NAME.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// True for the name of ReplaceFile's temporary file, which a writer that was
// stopped leaves behind:
//   ".a.csv.Xy12Ab" -> true     "a.csv", ".hidden" -> false
bool IsReplacementTemporary(std::string_view file_name);

}  // namespace vantor::design
