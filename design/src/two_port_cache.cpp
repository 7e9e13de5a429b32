#include "vantor/design/two_port_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

namespace vantor::design {
namespace fs = std::filesystem;
namespace {

// Entries of another format (the first had no patterns) count as missing.
constexpr std::string_view kHeader = "vantor two-port 2\n";
constexpr std::string_view kEntryExtension = ".entry";
constexpr std::string_view kTemporaryPrefix = ".tmp-";
// No entry comes near this; a larger file is not one of ours.
constexpr std::uintmax_t kLargestEntry = 4u << 20;
// A temporary file this old was left by a writer that stopped.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

// FNV-1a, 64 bits: names entries and checks their contents. Not a defence
// against a forger; a damaged or foreign file is what it catches.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325u) {
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string Hex64(std::uint64_t value) {
    std::array<char, 16> digits{};
    for (int i = 15; i >= 0; --i) {
        digits[std::size_t(i)] = "0123456789abcdef"[value & 0xf];
        value >>= 4;
    }
    return std::string(digits.begin(), digits.end());
}

// A double's exact value as a hexadecimal float ("1.c6666p+2").
std::string ExactText(double value) {
    std::array<char, 40> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex);
    return std::string(text.data(), end);
}

// "feed 370\n" then one line per direction: theta phi e_theta e_phi, each
// complex value as its real and imaginary parts.
std::string PatternText(std::string_view name, const std::vector<FarFieldSample>& pattern) {
    std::string text = std::string(name) + " " + std::to_string(pattern.size()) + "\n";
    for (const FarFieldSample& s : pattern)
        text += ExactText(s.theta_deg) + " " + ExactText(s.phi_deg) + " " +
                ExactText(s.e_theta.real()) + " " + ExactText(s.e_theta.imag()) + " " +
                ExactText(s.e_phi.real()) + " " + ExactText(s.e_phi.imag()) + "\n";
    return text;
}

std::string EntryText(const std::string& key, const TwoPortEntry& entry) {
    const TwoPortPoint& point = entry.point;
    std::string text(kHeader);
    text += "key " + std::to_string(key.size()) + "\n" + key + "\n";
    text += "f " + ExactText(point.frequency_mhz) + "\n";
    const std::pair<const char*, std::complex<double>> values[] = {
        {"z11", point.z11}, {"z12", point.z12}, {"z21", point.z21}, {"z22", point.z22}};
    for (const auto& [name, z] : values)
        text += std::string(name) + " " + ExactText(z.real()) + " " + ExactText(z.imag()) + "\n";
    text += PatternText("feed", entry.patterns.feed) + PatternText("load", entry.patterns.load);
    return text + "sum " + Hex64(Fnv1a(text)) + "\n";
}

// Reads what EntryText writes; nothing at the first thing out of place.
class EntryReader {
  public:
    explicit EntryReader(std::string_view text) : rest_(text) {}

    bool Literal(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    std::optional<std::size_t> Count() {
        std::size_t count = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), count);
        if (error != std::errc() || end == rest_.data()) return std::nullopt;
        rest_.remove_prefix(std::size_t(end - rest_.data()));
        return count;
    }

    std::optional<std::string_view> Bytes(std::size_t count) {
        if (rest_.size() < count) return std::nullopt;
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    std::optional<double> Exact() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value,
                                                  std::chars_format::hex);
        if (error != std::errc() || end == rest_.data()) return std::nullopt;
        rest_.remove_prefix(std::size_t(end - rest_.data()));
        return value;
    }

    std::optional<std::complex<double>> Impedance(std::string_view name) {
        if (!Literal(name) || !Literal(" ")) return std::nullopt;
        const std::optional<double> real = Exact();
        if (!real || !Literal(" ")) return std::nullopt;
        const std::optional<double> imag = Exact();
        if (!imag || !Literal("\n")) return std::nullopt;
        return std::complex<double>(*real, *imag);
    }

    // One value in a line of values: after a space unless it is the first.
    std::optional<double> Field(bool first) {
        if (!first && !Literal(" ")) return std::nullopt;
        return Exact();
    }

    std::optional<std::vector<FarFieldSample>> Pattern(std::string_view name) {
        if (!Literal(name) || !Literal(" ")) return std::nullopt;
        const std::optional<std::size_t> count = Count();
        // Each direction takes some 12 bytes or more: a count beyond that
        // is damage, not a reason to reserve memory.
        if (!count || !Literal("\n") || *count > rest_.size() / 12) return std::nullopt;
        std::vector<FarFieldSample> pattern(*count);
        for (FarFieldSample& s : pattern) {
            std::array<double, 6> v{};
            for (std::size_t i = 0; i < v.size(); ++i) {
                const std::optional<double> value = Field(i == 0);
                if (!value) return std::nullopt;
                v[i] = *value;
            }
            if (!Literal("\n")) return std::nullopt;
            s = {v[0], v[1], {v[2], v[3]}, {v[4], v[5]}};
        }
        return pattern;
    }

    bool AtEnd() const { return rest_.empty(); }
    std::size_t Left() const { return rest_.size(); }

  private:
    std::string_view rest_;
};

std::optional<TwoPortEntry> ParseEntry(std::string_view text, const std::string& key,
                                       double frequency_mhz) {
    // The checksum covers everything before its own line.
    const std::size_t sum_at = text.rfind("sum ");
    if (sum_at == std::string_view::npos ||
        text.substr(sum_at) != "sum " + Hex64(Fnv1a(text.substr(0, sum_at))) + "\n")
        return std::nullopt;
    EntryReader reader(text.substr(0, sum_at));
    if (!reader.Literal(kHeader) || !reader.Literal("key ")) return std::nullopt;
    const std::optional<std::size_t> key_size = reader.Count();
    if (!key_size || !reader.Literal("\n")) return std::nullopt;
    const std::optional<std::string_view> stored_key = reader.Bytes(*key_size);
    if (!stored_key || *stored_key != key || !reader.Literal("\nf ")) return std::nullopt;
    const std::optional<double> frequency = reader.Exact();
    if (!frequency ||
        std::bit_cast<std::uint64_t>(*frequency) != std::bit_cast<std::uint64_t>(frequency_mhz))
        return std::nullopt;
    if (!reader.Literal("\n")) return std::nullopt;
    TwoPortPoint point{frequency_mhz, {}, {}, {}, {}};
    for (auto [name, z] : {std::pair{"z11", &point.z11}, std::pair{"z12", &point.z12},
                           std::pair{"z21", &point.z21}, std::pair{"z22", &point.z22}}) {
        const std::optional<std::complex<double>> value = reader.Impedance(name);
        if (!value) return std::nullopt;
        *z = *value;
    }
    std::optional<std::vector<FarFieldSample>> feed = reader.Pattern("feed");
    if (!feed) return std::nullopt;
    std::optional<std::vector<FarFieldSample>> load = reader.Pattern("load");
    if (!load || !reader.AtEnd()) return std::nullopt;
    return TwoPortEntry{point, {std::move(*feed), std::move(*load)}};
}

std::optional<std::string> ReadSmallFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestEntry) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read of the size asked: an entry replaced meanwhile by another of
    // a different size reads short or cut, and its checksum refuses it.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (in.bad()) return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// Writes `text` at `path` whole or not at all: into a temporary file of
// its own in the same folder, then renamed over `path`.
void WriteAtomically(const fs::path& path, std::string_view text) {
    std::string pattern = (path.parent_path() / kTemporaryPrefix).string() + "XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return;
    const bool written = WriteAll(descriptor, text);
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(pattern.c_str(), path.c_str()) != 0)
        ::unlink(pattern.c_str());
}

}  // namespace

TwoPortCache::TwoPortCache(fs::path folder, std::uintmax_t limit_bytes)
    : folder_(std::move(folder)), limit_bytes_(limit_bytes) {}

std::optional<fs::path> TwoPortCache::DefaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vantor" / "two-port";
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".cache" / "vantor" / "two-port";
    return std::nullopt;
}

fs::path TwoPortCache::EntryPath(const std::string& key, double frequency_mhz) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(frequency_mhz);
    std::uint64_t hash = Fnv1a(key);
    hash = Fnv1a(std::string_view(reinterpret_cast<const char*>(&bits), sizeof bits), hash);
    return folder_ / (Hex64(hash) + std::string(kEntryExtension));
}

std::optional<TwoPortEntry> TwoPortCache::FindEntry(const std::string& key,
                                                    double frequency_mhz) const {
    const fs::path path = EntryPath(key, frequency_mhz);
    const std::optional<std::string> text = ReadSmallFile(path);
    if (!text) return std::nullopt;
    std::optional<TwoPortEntry> entry = ParseEntry(*text, key, frequency_mhz);
    if (entry) {
        // A use: the entry goes to the back of the line for removal.
        std::error_code ignored;
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    }
    return entry;
}

std::optional<TwoPortPoint> TwoPortCache::Find(const std::string& key, double frequency_mhz) const {
    const std::optional<TwoPortEntry> entry = FindEntry(key, frequency_mhz);
    if (!entry) return std::nullopt;
    return entry->point;
}

void TwoPortCache::Store(const std::string& key, const std::vector<TwoPortEntry>& entries) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return;
    for (const TwoPortEntry& entry : entries)
        WriteAtomically(EntryPath(key, entry.point.frequency_mhz), EntryText(key, entry));
    Trim();
}

void TwoPortCache::Store(const std::string& key, const std::vector<TwoPortPoint>& points) {
    std::vector<TwoPortEntry> entries;
    for (const TwoPortPoint& point : points) entries.push_back({point, {}});
    Store(key, entries);
}

void TwoPortCache::Clear() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(kEntryExtension) || name.starts_with(kTemporaryPrefix)) {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
}

void TwoPortCache::Trim() {
    struct File {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        std::error_code ignored;
        const std::string name = entry.path().filename().string();
        const fs::file_time_type used = entry.last_write_time(ignored);
        if (name.starts_with(kTemporaryPrefix) && now - used > kAbandonedAfter) {
            fs::remove(entry.path(), ignored);
            continue;
        }
        if (!name.ends_with(kEntryExtension)) continue;
        const std::uintmax_t size = entry.file_size(ignored);
        if (ignored) continue;
        files.push_back({entry.path(), used, size});
        total += size;
    }
    if (total <= limit_bytes_) return;
    // Down to three quarters of the limit, so that the next stores do not
    // each scan and remove again.
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& file : files) {
        if (total <= limit_bytes_ / 4 * 3) break;
        std::error_code ignored;
        if (fs::remove(file.path, ignored)) total -= file.size;
    }
}

}  // namespace vantor::design
