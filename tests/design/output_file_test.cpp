/*
 * Exercises the writing of output files in three parts: a check made before writing that says why
 * a path cannot be used, the replacement of a file as a whole, and the recognition of temporary
 * files by name. The tests that touch the disk each work in a scratch directory of their own. They
 * count its entries afterwards, so a probe or temporary left behind shows up as one entry too
 * many.
 */
#include "vantor/design/output_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "program_environment.h"
#ifndef _WIN32
#include "full_disk.h"  // a file size limit, which Windows lacks
#endif

namespace vantor::design {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDirectory;

// Binary mode keeps the line ends as they were written. A file that cannot be opened reads as an
// empty string, not as an error.
std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names that begin with a dot count too, as the directory iterator leaves out only "." and "..",
// so a leftover temporary cannot hide.
std::size_t Entries(const fs::path& folder) {
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(OutputPathProblem, GivesTheSystemsReasonBeforeAnythingIsWritten) {
    const ScratchDirectory scratch;
    const fs::path folder = scratch.Path();
    std::ofstream(folder / "file") << "in the way";
    struct Row {
        fs::path path;
        std::errc expected;  // std::errc() for none
    };
    const Row rows[] = {
        {folder / "x.csv", std::errc()},
        {folder / "file", std::errc()},  // replaced
        {folder / "nodir" / "x.csv", std::errc::no_such_file_or_directory},
        {folder, std::errc::is_a_directory},
        {folder / "file" / "x.csv", std::errc::not_a_directory},
#ifndef _WIN32
        {"/proc/x.csv", std::errc::no_such_file_or_directory},  // no new files there
#endif
    };
    for (const Row& row : rows) {
        const std::error_code problem = OutputPathProblem(row.path);
        if (row.expected == std::errc()) {
            EXPECT_FALSE(problem) << row.path << ": " << problem.message();
        } else {
            // Two error codes are equal only if their categories match as well as their numbers,
            // so the problem has to come in the generic category.
            EXPECT_EQ(problem, std::make_error_code(row.expected))
                << row.path << ": " << problem.message();
        }
    }
    EXPECT_EQ(Entries(folder), 1u);  // the probes are gone
    EXPECT_EQ(Content(folder / "file"), "in the way");
}

TEST(ReplaceFile, WritesANewFileOrReplacesOne) {
    const ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "a.csv";
    ReplaceFile(file, "first\n");
    EXPECT_EQ(Content(file), "first\n");
    ReplaceFile(file, "second\n");
    EXPECT_EQ(Content(file), "second\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_read, fs::perms::owner_read);
    EXPECT_EQ(Entries(scratch.Path()), 1u);
    EXPECT_THROW(ReplaceFile(scratch.Path() / "nodir" / "a.csv", "x"), std::system_error);
    EXPECT_THROW(ReplaceFile(scratch.Path(), "x"), std::system_error);
}

// The cache tells a stopped writer's temporary from its entries and from
// the user's own files by its name alone.
TEST(IsReplacementTemporary, KnowsTheTemporaryByItsName) {
    // Both accepted names have a leading dot, a name, then a dot and six characters. ".hidden" and
    // ".Xy12Ab" have the dot and six characters but no name between, so they are the user's own.
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".a.csv.Xy12Ab", true},   {".0123abcd.entry.000000", true},
        {"a.csv", false},          {".hidden", false},
        {"a.csv.Xy12Ab", false},   {".Xy12Ab", false},
        {"0123abcd.entry", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsReplacementTemporary(c.name), c.temporary) << c.name;
}

#ifndef _WIN32
// A write that fails part way (here the process's file size limit, as a full
// disk would) keeps the good file whole and leaves no temporary file.
TEST(ReplaceFile, AFailedWriteKeepsTheFileThatWasThere) {
    const ScratchDirectory scratch;
    const fs::path file = scratch.Path() / "a.csv";
    ReplaceFile(file, "good\n");
    // The lambda's result becomes the exit status: 0 for the expected error, 2 for another system
    // error, 1 if the write went through.
    EXPECT_EQ(testing_support::ExitStatusOnAFullDisk([&] {
                  try {
                      ReplaceFile(file, std::string(1000, 'x'));
                  } catch (const std::system_error& error) {
                      return error.code() == std::errc::file_too_large ? 0 : 2;
                  }
                  return 1;
              }),
              0);
    EXPECT_EQ(Content(file), "good\n");
    EXPECT_EQ(Entries(scratch.Path()), 1u);
}
#endif

}  // namespace
}  // namespace vantor::design
