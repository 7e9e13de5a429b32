/*
 * Tests whether a file can be put at an output path, and tells temporary files by the shape of
 * their names.
 */
#include "vantor/design/output_file.h"

#include "replacement.h"

namespace vantor::design {

namespace fs = std::filesystem;

// A bare file name has an empty parent, which stands for the current folder.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::error_code OutputPathProblem(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return std::make_error_code(std::errc::is_a_directory);
    // Overwrites any error from the test above, where a path that does not exist yet is no
    // problem.
    const fs::file_status folder = fs::status(FolderOf(path), error);
    if (error) return error;
    if (!fs::is_directory(folder)) return std::make_error_code(std::errc::not_a_directory);
    return ProbeBeside(path);
}

bool IsReplacementTemporary(std::string_view file_name) {
    // "." + a name of at least one character + ".XXXXXX".
    return file_name.size() > 1 + kTemporarySuffixSize && file_name.front() == '.' &&
           file_name[file_name.size() - kTemporarySuffixSize] == '.';
}

}  // namespace vantor::design
