// Two-port results kept on disk, so that a frequency solved once is read
// back instead of being solved again.
//
// An entry is one file: the key (what determines the result: the solver's
// identity and the deck without its frequency card), the frequency's exact
// bits, the four impedances' exact bits, and a checksum over all of it.
// A file whose key, frequency or checksum does not match is never trusted:
// it counts as missing and is written over by the next solution.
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

#include "vantor/design/two_port.h"

namespace vantor::design {

class TwoPortCache {
  public:
    static constexpr std::uintmax_t kDefaultLimitBytes = 32u << 20;

    explicit TwoPortCache(std::filesystem::path folder,
                          std::uintmax_t limit_bytes = kDefaultLimitBytes);

    // The user's cache folder for these results: $XDG_CACHE_HOME/vantor
    // when that is an absolute path, else $HOME/.cache/vantor, with a
    // folder "two-port" inside. Nothing when neither is set.
    static std::optional<std::filesystem::path> DefaultFolder();

    const std::filesystem::path& Folder() const { return folder_; }

    // The entry for `key` at `frequency_mhz` (bit for bit), if one is
    // stored whole.
    std::optional<TwoPortPoint> Find(const std::string& key, double frequency_mhz) const;

    // Stores each point under `key`, then keeps the folder within its limit.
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
