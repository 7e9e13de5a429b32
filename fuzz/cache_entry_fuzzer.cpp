// Fuzz target: the solver cache's reader on any bytes, through its real
// checks of format, key, frequency and checksum. The input is the whole
// file of the entry for kKey at kMhz, as a damaged disk, another version or
// another program might leave it. Properties:
// - the entry is refused, or read, never a crash or undefined behaviour;
// - an entry read is exactly what storing it writes, byte for byte: the
//   cache hands back nothing but what a store put there.
// The seeds (fuzz/corpus/cache_entry) are entries that TwoPortCache::Store
// wrote for kKey at kMhz: one with the form alone, one with whole patterns.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_report.h"
#include "vantor/design/two_port_cache.h"

namespace {

namespace fs = std::filesystem;
using vantor::design::TwoPortCache;
using vantor::design::TwoPortEntry;

const std::string kKey = "vantor fuzz key\nnec2c 1.3\n";
constexpr double kMhz = 7.1;

using vantor::fuzz::Require;

std::string Content(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of the process's own, and the one file in it that the entry
// for kKey at kMhz takes.
struct Folder {
    fs::path path;
    fs::path entry;

    explicit Folder(const char* name) {
        path = fs::temp_directory_path() / (name + std::to_string(::getpid()));
        fs::create_directories(path);
        TwoPortCache(path).Store(kKey, std::vector<TwoPortEntry>{{{kMhz, {}, {}, {}, {}}, {}, {}}});
        entry = fs::directory_iterator(path)->path();
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder read_from("vantor-cache-fuzz-read-");
    static const Folder written_to("vantor-cache-fuzz-write-");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(read_from.entry, std::ios::binary | std::ios::trunc) << bytes;

    const std::optional<TwoPortEntry> entry = TwoPortCache(read_from.path).FindEntry(kKey, kMhz);
    if (!entry) return 0;
    TwoPortCache(written_to.path).Store(kKey, {*entry});
    Require(Content(written_to.entry) == bytes, "an entry read is what storing it writes");
    return 0;
}
