#include "vantor/design/two_port_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "vantor/design/output_file.h"

namespace vantor::design {
namespace fs = std::filesystem;
namespace {

// Entries of another format (the first had no patterns, the second kept
// them whole at every point, as text) count as missing. The patterns are
// kept as the machine's own bytes, so the header names their order.
constexpr std::string_view kHeader = std::endian::native == std::endian::little
                                         ? "vantor two-port 3 little-endian\n"
                                         : "vantor two-port 3 big-endian\n";
constexpr std::string_view kEntryExtension = ".entry";
// No entry comes near this (a 5 degree sphere takes 260 kB); a larger file
// is not one of ours.
constexpr std::uintmax_t kLargestEntry = 4u << 20;
// A temporary file this old was left by a writer that stopped.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001b3u;

// FNV-1a, 64 bits: names entries.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = kFnvOffset) {
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= kFnvPrime;
    }
    return hash;
}

// Checks an entry's contents: FNV-1a taken a word of 8 bytes at a time (the
// tail byte by byte), eight times fewer steps over the patterns' bytes. The
// shift after each multiply brings a word's high bits down to the low ones,
// which the multiply alone never reaches. Each step is one-to-one in the
// hash, so damage to any one word always changes the sum. Not a defence
// against a forger; a damaged or foreign file is what it catches.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = kFnvOffset;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kFnvPrime;
        hash ^= hash >> 32;
    }
    return Fnv1a(bytes.substr(at), hash);
}

std::string Hex64(std::uint64_t value) {
    std::array<char, 16> digits{};
    for (int i = 15; i >= 0; --i) {
        digits[std::size_t(i)] = "0123456789abcdef"[value & 0xf];
        value >>= 4;
    }
    return std::string(digits.begin(), digits.end());
}

// "sum " and 16 hexadecimal digits on the entry's last line.
constexpr std::size_t kSumLineSize = 4 + 16 + 1;

// A double's exact value as a hexadecimal float ("1.c6666p+2").
std::string ExactText(double value) {
    std::array<char, 40> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex);
    return std::string(text.data(), end);
}

// A pattern is kept as its samples' own bytes: exact, and read back with
// one copy (as hexadecimal text, reading the band centres' patterns took
// most of a cached check).
static_assert(std::is_trivially_copyable_v<FarFieldSample>);
static_assert(sizeof(FarFieldSample) == 6 * sizeof(double), "no padding between the fields");

// "feed 1387\n", the samples' bytes, "\n".
std::string PatternBytes(std::string_view name, const std::vector<FarFieldSample>& pattern) {
    std::string text = std::string(name) + " " + std::to_string(pattern.size()) + "\n";
    const std::size_t at = text.size();
    text.resize(at + pattern.size() * sizeof(FarFieldSample));
    if (!pattern.empty()) std::memcpy(text.data() + at, pattern.data(), text.size() - at);
    return text + "\n";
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
    const RadiatedPowerForm& power = entry.power;
    text += "power " + ExactText(power.feed) + " " + ExactText(power.load) + " " +
            ExactText(power.cross.real()) + " " + ExactText(power.cross.imag()) + "\n";
    text += PatternBytes("feed", entry.patterns.feed) + PatternBytes("load", entry.patterns.load);
    return text + "sum " + Hex64(Checksum(text)) + "\n";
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

    // "name a b ... \n" with `count` exact values.
    template <std::size_t count>
    std::optional<std::array<double, count>> Values(std::string_view name) {
        if (!Literal(name)) return std::nullopt;
        std::array<double, count> values{};
        for (double& value : values) {
            const std::optional<double> read = Literal(" ") ? Exact() : std::nullopt;
            if (!read) return std::nullopt;
            value = *read;
        }
        if (!Literal("\n")) return std::nullopt;
        return values;
    }

    std::optional<std::vector<FarFieldSample>> Pattern(std::string_view name) {
        if (!Literal(name) || !Literal(" ")) return std::nullopt;
        const std::optional<std::size_t> count = Count();
        // A count beyond the bytes left is damage, not a reason to reserve
        // memory.
        if (!count || !Literal("\n") || *count > rest_.size() / sizeof(FarFieldSample))
            return std::nullopt;
        const std::optional<std::string_view> bytes = Bytes(*count * sizeof(FarFieldSample));
        if (!bytes || !Literal("\n")) return std::nullopt;
        std::vector<FarFieldSample> pattern(*count);
        if (!pattern.empty()) std::memcpy(pattern.data(), bytes->data(), bytes->size());
        return pattern;
    }

    bool AtEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

std::optional<TwoPortEntry> ParseEntry(std::string_view text, const std::string& key,
                                       double frequency_mhz) {
    // The checksum covers everything before its own line, the last one.
    if (text.size() < kSumLineSize) return std::nullopt;
    const std::size_t sum_at = text.size() - kSumLineSize;
    if (text.substr(sum_at) != "sum " + Hex64(Checksum(text.substr(0, sum_at))) + "\n")
        return std::nullopt;
    EntryReader reader(text.substr(0, sum_at));
    if (!reader.Literal(kHeader) || !reader.Literal("key ")) return std::nullopt;
    const std::optional<std::size_t> key_size = reader.Count();
    if (!key_size || !reader.Literal("\n")) return std::nullopt;
    const std::optional<std::string_view> stored_key = reader.Bytes(*key_size);
    if (!stored_key || *stored_key != key || !reader.Literal("\n")) return std::nullopt;
    const std::optional<std::array<double, 1>> frequency = reader.Values<1>("f");
    if (!frequency || std::bit_cast<std::uint64_t>((*frequency)[0]) !=
                          std::bit_cast<std::uint64_t>(frequency_mhz))
        return std::nullopt;
    TwoPortEntry entry{{frequency_mhz, {}, {}, {}, {}}, {}, {}};
    TwoPortPoint& point = entry.point;
    for (auto [name, z] : {std::pair{"z11", &point.z11}, std::pair{"z12", &point.z12},
                           std::pair{"z21", &point.z21}, std::pair{"z22", &point.z22}}) {
        const std::optional<std::array<double, 2>> value = reader.Values<2>(name);
        if (!value) return std::nullopt;
        *z = {(*value)[0], (*value)[1]};
    }
    const std::optional<std::array<double, 4>> power = reader.Values<4>("power");
    if (!power) return std::nullopt;
    entry.power = {(*power)[0], (*power)[1], {(*power)[2], (*power)[3]}};
    std::optional<std::vector<FarFieldSample>> feed = reader.Pattern("feed");
    if (!feed) return std::nullopt;
    std::optional<std::vector<FarFieldSample>> load = reader.Pattern("load");
    if (!load || !reader.AtEnd()) return std::nullopt;
    entry.patterns = {std::move(*feed), std::move(*load)};
    return entry;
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

// Writes `text` at `path` whole or not at all. A full disk or a refused
// folder only costs the entry: it is solved again next time.
void WriteAtomically(const fs::path& path, std::string_view text) {
    try {
        ReplaceFile(path, text);
    } catch (const std::system_error&) {
    }
}

}  // namespace

TwoPortCache::TwoPortCache(fs::path folder, std::uintmax_t limit_bytes)
    : folder_(std::move(folder)), limit_bytes_(limit_bytes) {}

std::optional<fs::path> TwoPortCache::DefaultFolder() {
#ifdef _WIN32
    // %LOCALAPPDATA%, read as UTF-16: a user's folder name need not fit
    // the ANSI code page.
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local != nullptr && fs::path(local).is_absolute())
        return fs::path(local) / "vantor" / "cache";
    return std::nullopt;
#else
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vantor" / "two-port";
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".cache" / "vantor" / "two-port";
    return std::nullopt;
#endif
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
    for (const TwoPortPoint& point : points) entries.push_back({point, {}, {}});
    Store(key, entries);
}

void TwoPortCache::Clear() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(kEntryExtension) || IsReplacementTemporary(name)) {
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
        if (IsReplacementTemporary(name) && now - used > kAbandonedAfter) {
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
