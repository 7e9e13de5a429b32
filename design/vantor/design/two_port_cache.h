// Two-port results kept on disk, so that a frequency solved once is read
// back instead of being solved again.
//
// An entry is one file: the key (what determines the result: the solver's
// identity and the deck without its frequency card, with its pattern
// request if any), the frequency's exact bits, the four impedances' exact
// bits, the radiated power's form, the two patterns' exact bits when kept
// whole, and a checksum over all of it. A file whose format, key, frequency or checksum does not
// match is never trusted: it counts as missing and is written over by the
// next solution.
//
// Safe to share between programs: an entry is written to a temporary file
// of its own and renamed into place, so a reader sees a whole entry or
// none, and two writers of the same entry write the same bytes. Bounded: a
// store that takes the folder over its limit removes the entries used
// longest ago (a hit counts as a use). Never fails its caller: a folder
// that cannot be made or written (a full disk, say) only means that
// results are solved again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "vantor/design/power_budget.h"
#include "vantor/design/two_port.h"

namespace vantor::design {

// One frequency's solution: the two-port, the form of its two patterns
// (zero when solved without them), and the patterns themselves when kept
// whole (else both empty).
struct TwoPortEntry {
    TwoPortPoint point;
    RadiatedPowerForm power;
    TwoPortPatterns patterns;
};

class TwoPortCache {
  public:
    // An entry with the form alone takes about 1 kB (mostly its key), one
    // that keeps a 5 degree hemisphere pattern whole about 134 kB (a
    // sphere, in free space, twice that): a study (some 100 frequencies,
    // 8 of them band centres) about 1.2 MB. Room for some fifty studies.
    // The help and docs/design-check.md state this figure; a test holds them to it.
    static constexpr std::uintmax_t kDefaultLimitMegabytes = 64;
    static constexpr std::uintmax_t kDefaultLimitBytes = kDefaultLimitMegabytes << 20;

    explicit TwoPortCache(std::filesystem::path folder,
                          std::uintmax_t limit_bytes = kDefaultLimitBytes);

    // The user's cache folder for these results: $XDG_CACHE_HOME/vantor
    // when that is an absolute path, else $HOME/.cache/vantor, with a
    // folder "two-port" inside. Nothing when neither is set. On Windows:
    // %LOCALAPPDATA%\vantor\cache, nothing without it.
    static std::optional<std::filesystem::path> DefaultFolder();

    const std::filesystem::path& Folder() const { return folder_; }

    // The entry for `key` at `frequency_mhz` (bit for bit), if one is
    // stored whole.
    std::optional<TwoPortEntry> FindEntry(const std::string& key, double frequency_mhz) const;
    // The same, its point alone.
    std::optional<TwoPortPoint> Find(const std::string& key, double frequency_mhz) const;

    // Stores each entry under `key`, then keeps the folder within its limit.
    void Store(const std::string& key, const std::vector<TwoPortEntry>& entries);
    // The same for points solved without patterns.
    void Store(const std::string& key, const std::vector<TwoPortPoint>& points);

    // Removes every entry.
    void Clear();

  private:
    std::filesystem::path EntryPath(const std::string& key, double frequency_mhz) const;
    void Trim();

    std::filesystem::path folder_;
    std::uintmax_t limit_bytes_;
};

}  // namespace vantor::design
