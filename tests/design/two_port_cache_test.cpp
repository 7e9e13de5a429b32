#include "vantor/design/two_port_cache.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "program_environment.h"
#include "vantor/design/output_file.h"
#ifndef _WIN32
#include "full_disk.h"  // a file size limit, which Windows lacks
#endif

namespace vantor::design {
namespace {
namespace fs = std::filesystem;

struct CacheFolder : ::testing::Test {
    const testing_support::ScratchDirectory scratch;

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }

    const fs::path folder = scratch.Path();
};

TwoPortPoint Point(double frequency_mhz) {
    return {frequency_mhz,
            {frequency_mhz / 3, -0.0},
            {1e-310, -7.25},
            {1e300, 1.0 / 7},
            {-frequency_mhz, 2}};
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameBits(const TwoPortPoint& a, const TwoPortPoint& b) {
    const auto same = [](std::complex<double> x, std::complex<double> y) {
        return SameBits(x.real(), y.real()) && SameBits(x.imag(), y.imag());
    };
    return SameBits(a.frequency_mhz, b.frequency_mhz) && same(a.z11, b.z11) && same(a.z12, b.z12) &&
           same(a.z21, b.z21) && same(a.z22, b.z22);
}

// A form and two directions per pattern, with values a decimal text would
// lose: a subnormal, a negative zero, the largest double, a third.
TwoPortEntry Entry(double frequency_mhz) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double f = frequency_mhz;
    return {Point(f),
            {1.0 / 3, 1e-310, {-0.0, kLargest}},
            {{{0, 0, {1e-310, -0.0}, {1.0 / 3, 2}}, {90, 350, {-1e-5, 7}, {0, kLargest}}},
             {{0, 0, {f, -f}, {1.0 / 7, 0}}, {90, 350, {-0.0, 1e-320}, {5, -3}}}}};
}

// An entry whose patterns are as large as a 5 degree sphere's (about
// 260 kB in all), so that a writer spends long enough writing it to be
// stopped in the middle.
TwoPortEntry LargeEntry(double frequency_mhz) {
    constexpr int kDirections = 37 * 72;
    TwoPortEntry entry = Entry(frequency_mhz);
    for (std::vector<FarFieldSample>* pattern : {&entry.patterns.feed, &entry.patterns.load}) {
        pattern->clear();
        for (int i = 0; i < kDirections; ++i)
            pattern->push_back({i % 37 * 5.0,
                                i / 37 * 5.0,
                                {frequency_mhz / (i + 1), -i * 1e-300},
                                {1.0 / (i + 3), frequency_mhz}});
    }
    return entry;
}

bool SameBits(const std::vector<FarFieldSample>& a, const std::vector<FarFieldSample>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i].theta_deg, b[i].theta_deg) || !SameBits(a[i].phi_deg, b[i].phi_deg) ||
            !SameBits(a[i].e_theta.real(), b[i].e_theta.real()) ||
            !SameBits(a[i].e_theta.imag(), b[i].e_theta.imag()) ||
            !SameBits(a[i].e_phi.real(), b[i].e_phi.real()) ||
            !SameBits(a[i].e_phi.imag(), b[i].e_phi.imag()))
            return false;
    return true;
}

bool SameBits(const TwoPortEntry& a, const TwoPortEntry& b) {
    return SameBits(a.point, b.point) && SameBits(a.power.feed, b.power.feed) &&
           SameBits(a.power.load, b.power.load) &&
           SameBits(a.power.cross.real(), b.power.cross.real()) &&
           SameBits(a.power.cross.imag(), b.power.cross.imag()) &&
           SameBits(a.patterns.feed, b.patterns.feed) && SameBits(a.patterns.load, b.patterns.load);
}

// The entries' checksum as it is defined: FNV-1a, 64 bits, over 8-byte
// words in the machine's order, each multiply followed by a fold of the
// high half onto the low; the tail byte by byte.
std::string Checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * 0x100000001b3u;
        hash ^= hash >> 32;
    }
    for (unsigned char byte : text.substr(at)) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

const std::string kKey = "nec2c 1.3\nGW 1 9 0 0 0 1 0 0 0.001\nGE 0\n";

TEST_F(CacheFolder, GivesBackEachStoredPointBitForBit) {
    TwoPortCache cache(folder);
    const std::vector<TwoPortPoint> points = {Point(7.1), Point(0.1 + 0.2), Point(35.5)};
    cache.Store(kKey, points);
    for (const TwoPortPoint& point : points) {
        const std::optional<TwoPortPoint> found = cache.Find(kKey, point.frequency_mhz);
        ASSERT_TRUE(found) << point.frequency_mhz;
        EXPECT_TRUE(SameBits(*found, point)) << point.frequency_mhz;
    }
}

TEST_F(CacheFolder, GivesBackAnEntryWithItsPatternsBitForBit) {
    TwoPortCache cache(folder);
    cache.Store(kKey, std::vector<TwoPortEntry>{Entry(7.1), Entry(14.2)});
    for (const double f : {7.1, 14.2}) {
        const std::optional<TwoPortEntry> found = cache.FindEntry(kKey, f);
        ASSERT_TRUE(found) << f;
        EXPECT_TRUE(SameBits(*found, Entry(f))) << f;
    }
}

TEST_F(CacheFolder, FindsNothingForAnotherKeyOrFrequency) {
    TwoPortCache cache(folder);
    EXPECT_FALSE(cache.Find(kKey, 7.1)) << "an empty cache";
    cache.Store(kKey, {Point(7.1)});
    EXPECT_FALSE(cache.Find(kKey + " ", 7.1)) << "another deck";
    EXPECT_FALSE(cache.Find(kKey, std::nextafter(7.1, 8.0))) << "the next double";
    EXPECT_TRUE(cache.Find(kKey, 7.1));
}

// Each entry is the only file in the folder after one store; the cases
// damage it, or put another entry's bytes under its name.
// The checksum above is the entries' own: an entry whose sum line it
// writes again is still trusted, so the cases below that make the sum
// match are refused for what they changed.
TEST_F(CacheFolder, TrustsAnEntryWhoseChecksumIsWrittenAgain) {
    TwoPortCache cache(folder);
    cache.Store(kKey, std::vector<TwoPortEntry>{Entry(7.1)});
    const fs::path entry = Files().at(0);
    std::string text;
    {
        std::ifstream in(entry, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    text.erase(text.rfind("sum "));
    std::ofstream(entry, std::ios::binary | std::ios::trunc)
        << text + "sum " + Checksum(text) + "\n";
    const std::optional<TwoPortEntry> found = cache.FindEntry(kKey, 7.1);
    ASSERT_TRUE(found);
    EXPECT_TRUE(SameBits(*found, Entry(7.1)));
}

TEST_F(CacheFolder, NeverTrustsADamagedOrForeignEntryAndWritesItAgain) {
    struct Case {
        const char* damage;
        std::function<std::string(const std::string&, const std::string& foreign)> make;
    };
    const Case cases[] = {
        {"empty", [](const std::string&, const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& text,
                         const std::string&) { return text.substr(0, text.size() / 2); }},
        {"a pattern's digit changed",
         [](std::string text, const std::string&) {
             text[text.find("load 2\n") + 9] ^= 1;
             return text;
         }},
        {"a pattern's count raised, the checksum made to match",
         [](std::string text, const std::string&) {
             text[text.find("load 2\n") + 5] = '3';
             text.erase(text.rfind("sum "));
             return text + "sum " + Checksum(text) + "\n";
         }},
        {"a digit of the form changed",
         [](std::string text, const std::string&) {
             text[text.find("power ") + 6] ^= 1;
             return text;
         }},
        {"the form left out, the checksum made to match",
         [](std::string text, const std::string&) {
             const std::size_t form = text.find("power ");
             text.erase(form, text.find('\n', form) + 1 - form);
             text.erase(text.rfind("sum "));
             return text + "sum " + Checksum(text) + "\n";
         }},
        {"the second format's header, the checksum made to match",
         [](std::string text, const std::string&) {
             text.replace(0, text.find('\n'), "vantor two-port 2");
             text.erase(text.rfind("sum "));
             return text + "sum " + Checksum(text) + "\n";
         }},
        {"the first format, whole",
         [](const std::string& text, const std::string&) {
             // The first format had no patterns.
             std::string first =
                 "vantor two-port 1\n" +
                 text.substr(text.find("key "), text.find("feed ") - text.find("key "));
             return first + "sum " + Checksum(first) + "\n";
         }},
        {"one digit changed",
         [](std::string text, const std::string&) {
             text[text.find("z12 ") + 4] ^= 1;
             return text;
         }},
        {"a byte appended", [](const std::string& text, const std::string&) { return text + "x"; }},
        {"another key's entry",
         [](const std::string&, const std::string& foreign) { return foreign; }},
        {"not ours",
         [](const std::string&, const std::string&) { return std::string(5u << 20, 'v'); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        TwoPortCache cache(folder);
        cache.Store("another deck", std::vector<TwoPortEntry>{Entry(7.1)});
        std::string foreign;
        {
            std::ifstream in(Files().at(0), std::ios::binary);
            foreign.assign(std::istreambuf_iterator<char>(in), {});
        }
        fs::remove_all(folder);
        cache.Store(kKey, std::vector<TwoPortEntry>{Entry(7.1)});
        const fs::path entry = Files().at(0);
        std::string text;
        {
            std::ifstream in(entry, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << c.make(text, foreign);

        EXPECT_FALSE(cache.FindEntry(kKey, 7.1)) << c.damage;
        cache.Store(kKey, std::vector<TwoPortEntry>{Entry(7.1)});
        const std::optional<TwoPortEntry> again = cache.FindEntry(kKey, 7.1);
        ASSERT_TRUE(again) << c.damage;
        EXPECT_TRUE(SameBits(*again, Entry(7.1))) << c.damage;
    }
}

#ifndef _WIN32  // fork and a file size limit
// Two programs store at once, partly the same entries: every entry is
// there afterwards, whole, and no temporary file is left.
TEST_F(CacheFolder, TwoProgramsWritingAtOnceLoseNothing) {
    constexpr int kOwn = 150;
    constexpr int kShared = 50;
    const auto frequency = [](int writer, int i) { return 1.0 + writer * 1000 + i * 0.01; };
    std::vector<pid_t> writers;
    for (int writer = 1; writer <= 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TwoPortCache cache(folder);
            for (int i = 0; i < kOwn + kShared; ++i)
                cache.Store(kKey, {Point(i < kOwn ? frequency(writer, i) : frequency(0, i))});
            ::_exit(0);
        }
        writers.push_back(child);
    }
    for (pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TwoPortCache cache(folder);
    for (int writer = 0; writer <= 2; ++writer) {
        for (int i = writer == 0 ? kOwn : 0; i < (writer == 0 ? kOwn + kShared : kOwn); ++i) {
            const double f = frequency(writer, i);
            const std::optional<TwoPortPoint> found = cache.Find(kKey, f);
            ASSERT_TRUE(found) << "writer " << writer << ", entry " << i;
            EXPECT_TRUE(SameBits(*found, Point(f)));
        }
    }
    EXPECT_EQ(Files().size(), std::size_t(2 * kOwn + kShared));
}

// Writers killed at a different moment each round: half the rounds at a
// time from the start (before, between or after their entries), half just
// after a new file shows in the folder, while an entry is being written.
// Some entries are shared by every round. Each entry in the folder reads
// back as stored, bit for bit (none is cut), and whatever else a killed
// writer left is a temporary file, which no read takes for an entry.
TEST_F(CacheFolder, WritersKilledAtAnyMomentLeaveWholeEntriesOrNone) {
    constexpr int kRounds = 16;
    constexpr int kEntries = 12;
    const auto frequency = [](int round, int i) {
        return i % 3 == 0 ? 1.0 + i : 100.0 * (round + 1) + i;
    };
    const auto names = [this] {
        std::set<fs::path> held;
        for (const fs::path& file : Files()) held.insert(file);
        return held;
    };
    for (int round = 0; round < kRounds; ++round) {
        const std::set<fs::path> before = names();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TwoPortCache cache(folder);
            for (int i = 0; i < kEntries; ++i)
                cache.Store(kKey, std::vector<TwoPortEntry>{LargeEntry(frequency(round, i))});
            ::_exit(0);
        }
        if (round % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(1500 * round));
        } else {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (names() == before && std::chrono::steady_clock::now() < deadline) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50 * (round / 2)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }

    TwoPortCache cache(folder);
    std::set<double> found;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kEntries; ++i) {
            const double f = frequency(round, i);
            const std::optional<TwoPortEntry> entry = cache.FindEntry(kKey, f);
            if (!entry) continue;
            EXPECT_TRUE(SameBits(*entry, LargeEntry(f))) << f;
            found.insert(f);
        }
    }
    std::size_t entries = 0;
    for (const fs::path& file : Files()) {
        const std::string name = file.filename().string();
        if (name.ends_with(".entry")) {
            ++entries;
        } else {
            EXPECT_TRUE(IsReplacementTemporary(name)) << name;
        }
    }
    EXPECT_EQ(entries, found.size()) << "an entry file that is not whole";
    EXPECT_FALSE(found.empty()) << "no writer got as far as one entry";

    // The next writer finds its way past what was left.
    cache.Store(kKey, std::vector<TwoPortEntry>{LargeEntry(frequency(0, 1))});
    const std::optional<TwoPortEntry> again = cache.FindEntry(kKey, frequency(0, 1));
    ASSERT_TRUE(again);
    EXPECT_TRUE(SameBits(*again, LargeEntry(frequency(0, 1))));
}

// A disk that fills while an entry is written over and another added: the
// store returns, the entry that was there reads back as it was, bit for
// bit, the new one is missing, and no temporary file is left.
TEST_F(CacheFolder, AFullDiskKeepsTheEntryThatWasThere) {
    TwoPortCache(folder).Store(kKey, std::vector<TwoPortEntry>{Entry(7.1)});
    const std::vector<fs::path> before = Files();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(testing_support::ExitStatusOnAFullDisk([&] {
                  TwoPortCache cache(folder);
                  cache.Store(kKey, std::vector<TwoPortEntry>{LargeEntry(7.1), LargeEntry(14.2)});
                  const std::optional<TwoPortEntry> kept = cache.FindEntry(kKey, 7.1);
                  const bool as_it_was = kept && SameBits(*kept, Entry(7.1));
                  return as_it_was && !cache.FindEntry(kKey, 14.2) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(Files(), before);
    const std::optional<TwoPortEntry> kept = TwoPortCache(folder).FindEntry(kKey, 7.1);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(SameBits(*kept, Entry(7.1)));
}

// A write that fails part way (here the process's file size limit, as a
// full disk would) leaves no entry and no temporary file, and the store
// returns normally.
TEST_F(CacheFolder, AFailedWriteLeavesNothingBehind) {
    EXPECT_EQ(testing_support::ExitStatusOnAFullDisk([&] {
                  TwoPortCache cache(folder);
                  cache.Store(kKey, std::vector<TwoPortEntry>{Entry(7.1), Entry(14.2)});
                  return cache.Find(kKey, 7.1) ? 1 : 0;
              }),
              0);
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(TwoPortCache(folder).Find(kKey, 7.1));
}

#endif

// Threads storing the same entries under two keys, and entries of their
// own, while two more read them all: a read finds nothing or the entry as
// it was stored, never part of one or another's.
TEST_F(CacheFolder, ReadersAmongWritersSeeWholeEntriesOrNone) {
    constexpr int kWriters = 3;
    constexpr int kRounds = 4;
    const std::vector<std::string> keys = {kKey, kKey + "GN 1\n"};
    const std::vector<double> shared = {7.1, 14.2, 21.3};
    std::map<double, TwoPortEntry> stored;
    for (const double f : shared) stored.emplace(f, LargeEntry(f));
    for (int w = 0; w < kWriters; ++w) stored.emplace(100.0 + w, LargeEntry(100.0 + w));

    std::atomic<int> writers_left{kWriters};
    std::atomic<int> torn{0};
    std::atomic<int> read{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            TwoPortCache cache(folder);
            for (int round = 0; round < kRounds; ++round)
                for (const double f : {shared[0], shared[1], shared[2], 100.0 + w})
                    cache.Store(keys[(w + round) % 2], std::vector<TwoPortEntry>{stored.at(f)});
            --writers_left;
        });
    }
    for (int r = 0; r < 2; ++r) {
        threads.emplace_back([&] {
            const TwoPortCache cache(folder);
            while (writers_left > 0) {
                for (const std::string& key : keys) {
                    for (const auto& [f, entry] : stored) {
                        const std::optional<TwoPortEntry> found = cache.FindEntry(key, f);
                        if (!found) continue;
                        ++read;
                        if (!SameBits(*found, entry)) ++torn;
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(torn, 0) << "of " << read << " entries read";
    const TwoPortCache cache(folder);
    for (const auto& [f, entry] : stored) {
        const std::optional<TwoPortEntry> found = cache.FindEntry(kKey, f);
        ASSERT_TRUE(found) << f;
        EXPECT_TRUE(SameBits(*found, entry)) << f;
    }
    for (const fs::path& file : Files()) EXPECT_TRUE(file.string().ends_with(".entry")) << file;
}

TEST_F(CacheFolder, AFolderThatCannotBeMadeOnlyMeansNoCache) {
    std::ofstream(folder / "file") << "in the way";
    TwoPortCache cache(folder / "file" / "two-port");
    cache.Store(kKey, {Point(7.1)});
    EXPECT_FALSE(cache.Find(kKey, 7.1));
}

// Over its limit, the folder loses the entries used longest ago, a hit
// counting as a use, down to three quarters of the limit.
TEST_F(CacheFolder, KeepsWithinItsLimitDroppingTheLeastRecentlyUsed) {
    TwoPortCache measure(folder);
    measure.Store(kKey, {Point(1)});
    const std::uintmax_t entry_size = fs::file_size(Files().at(0));
    measure.Clear();

    TwoPortCache cache(folder, 8 * entry_size);
    const auto now = fs::file_time_type::clock::now();
    const auto old = now - std::chrono::hours(1);
    for (int i = 0; i < 8; ++i) {
        cache.Store(kKey, {Point(i)});
        // Entry i, the one just written, was used i seconds after the first.
        for (const fs::path& file : Files())
            if (fs::last_write_time(file) > now - std::chrono::minutes(30))
                fs::last_write_time(file, old + std::chrono::seconds(i));
    }
    ASSERT_EQ(Files().size(), 8u);
    ASSERT_TRUE(cache.Find(kKey, 0));  // now the most recent
    cache.Store(kKey, {Point(8)});

    EXPECT_LE(Files().size(), 6u);
    EXPECT_TRUE(cache.Find(kKey, 0)) << "used last";
    EXPECT_TRUE(cache.Find(kKey, 8)) << "stored last";
    EXPECT_FALSE(cache.Find(kKey, 1)) << "used first";
    EXPECT_FALSE(cache.Find(kKey, 2));
    EXPECT_TRUE(cache.Find(kKey, 7));
}

TEST_F(CacheFolder, ClearRemovesEntriesOnly) {
    TwoPortCache cache(folder);
    cache.Store(kKey, {Point(7.1), Point(14.2)});
    std::ofstream(folder / "notes.txt") << "the user's";
    cache.Clear();
    EXPECT_FALSE(cache.Find(kKey, 7.1));
    EXPECT_EQ(Files(), std::vector<fs::path>{folder / "notes.txt"});
}

// A writer stopped between its temporary file and the rename leaves the
// temporary behind: the next store removes it once it is old enough that
// no writer can still be busy with it, and Clear at once.
TEST_F(CacheFolder, RemovesTheTemporariesOfAStoppedWriter) {
    TwoPortCache cache(folder);
    cache.Store(kKey, {Point(7.1)});
    const fs::path entry = Files().at(0);
    const fs::path stale = folder / ("." + entry.filename().string() + ".Ab12Cd");
    const fs::path busy = folder / ("." + entry.filename().string() + ".Ef34Gh");
    std::ofstream(stale) << "half";
    std::ofstream(busy) << "half";
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));

    cache.Store(kKey, {Point(14.2)});
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(busy)) << "a writer may still rename it";
    cache.Clear();
    EXPECT_TRUE(Files().empty());
}

#ifdef _WIN32
TEST(TwoPortCacheFolder, FollowsTheLocalAppDataFolder) {
    using testing_support::ScopedVariable;
    const std::string eloise = "C:\\Users\\\xC3\x89lo\xC3\xAFse\\AppData\\Local";
    {
        const ScopedVariable local("LOCALAPPDATA", eloise);
        EXPECT_EQ(TwoPortCache::DefaultFolder(),
                  testing_support::PathOfUtf8(eloise) / "vantor" / "cache");
    }
    {
        const ScopedVariable local("LOCALAPPDATA", "relative");
        EXPECT_EQ(TwoPortCache::DefaultFolder(), std::nullopt);
    }
}
#else
TEST(TwoPortCacheFolder, FollowsTheXdgCacheHomeOrTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> folder;
    };
    const Case cases[] = {
        {"/x/cache", "/home/u", fs::path("/x/cache/vantor/two-port")},
        {"relative", "/home/u", fs::path("/home/u/.cache/vantor/two-port")},
        {nullptr, "/home/u", fs::path("/home/u/.cache/vantor/two-port")},
        {nullptr, nullptr, std::nullopt},
    };
    const auto put = [](const char* name, const char* value) {
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    const char* saved_xdg = std::getenv("XDG_CACHE_HOME");
    const char* saved_home = std::getenv("HOME");
    const std::string xdg = saved_xdg != nullptr ? saved_xdg : "";
    const std::string home = saved_home != nullptr ? saved_home : "";
    for (const Case& c : cases) {
        put("XDG_CACHE_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(TwoPortCache::DefaultFolder(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
    put("XDG_CACHE_HOME", saved_xdg != nullptr ? xdg.c_str() : nullptr);
    put("HOME", saved_home != nullptr ? home.c_str() : nullptr);
}
#endif

}  // namespace
}  // namespace vantor::design
