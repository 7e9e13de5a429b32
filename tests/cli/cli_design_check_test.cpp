#include "cli_design_check.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_output.h"
#include "cli_run.h"
#include "program_environment.h"
#include "vantor/design/design_check.h"
#include "vantor/design/figures.h"
#include "vantor/design/grounds.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/two_port_cache.h"
#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

using namespace vantor::design;

using testing_support::FindInPath;
using testing_support::OwnFolder;
using testing_support::ScopedVariable;
using testing_support::ScratchDirectory;
using testing_support::Utf8Text;

// The variable that names the cache's home, and the cache's folder under it.
#ifdef _WIN32
constexpr const char* kCacheHome = "LOCALAPPDATA";
const std::filesystem::path kCacheUnderHome = std::filesystem::path("vantor") / "cache";
#else
constexpr const char* kCacheHome = "XDG_CACHE_HOME";
const std::filesystem::path kCacheUnderHome = std::filesystem::path("vantor") / "two-port";
#endif

#ifdef _WIN32
// Every test solves what it checks: the test presets point XDG_CACHE_HOME at
// a path that cannot exist. Wine sets LOCALAPPDATA from its own prefix,
// whatever the caller's environment says, so here the tests do it: a
// relative folder names no cache. A test of the cache names its own.
class NoUserCache : public testing::Environment {
  public:
    void SetUp() override { testing_support::SetVariable(kCacheHome, "no-cache-in-tests"); }
};
[[maybe_unused]] testing::Environment* const kNoUserCache =
    testing::AddGlobalTestEnvironment(new NoUserCache);
#endif

// What the system puts between a folder and a name it adds.
#ifdef _WIN32
constexpr const char* kSeparator = "\\";
#else
constexpr const char* kSeparator = "/";
#endif

// Which file a path leads to: a file written anew (renamed into place) is
// another one.
std::uint64_t FileIdentity(const std::filesystem::path& path) {
#ifdef _WIN32
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION facts = {};
    const bool read = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &facts);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return read ? (std::uint64_t{facts.nFileIndexHigh} << 32) | facts.nFileIndexLow : 0;
#else
    struct stat facts = {};
    stat(path.c_str(), &facts);
    return facts.st_ino;
#endif
}

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Through RunCli, as the program runs.
CliRun RunWith(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A text's lines run together: the help's prose is wrapped to its width.
std::string Unfolded(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A file's name in a message: Windows' backslashes stay single there.
TEST(FileNameForLine, ShowsTheNameAsTheSystemWritesIt) {
    struct Row {
        const char* name;
        const char* windows;
        const char* elsewhere;
    };
    for (const Row& row : {
             Row{"C:\\Users\\\xC3\x89lo\xC3\xAFse\\swr.csv",
                 "C:\\Users\\\xC3\x89lo\xC3\xAFse\\swr.csv",
                 "C:\\\\Users\\\\\xC3\x89lo\xC3\xAFse\\\\swr.csv"},
             Row{"a\tb\r.csv", "a\\x09b\\x0d.csv", "a\\tb\\r.csv"},
             Row{"/tmp/x.csv", "/tmp/x.csv", "/tmp/x.csv"},
         }) {
#ifdef _WIN32
        EXPECT_EQ(FileNameForLine(row.name), row.windows);
#else
        EXPECT_EQ(FileNameForLine(row.name), row.elsewhere);
#endif
    }
}

TEST(AsksForDesignCheck, LooksBeforeTheEndOfOptions) {
    EXPECT_TRUE(AsksForDesignCheck({"--nec", "7.1"}));
    EXPECT_TRUE(AsksForDesignCheck({"--load", "500", "--swr", "7.1"}));
    EXPECT_TRUE(AsksForDesignCheck({"--best-load", "7.1"}));
    EXPECT_FALSE(AsksForDesignCheck({"7.1"}));
    EXPECT_FALSE(AsksForDesignCheck({"--", "--nec"}));
}

// --help states the range the library refuses outside of.
TEST(CliDesignCheck, HelpStatesTheModelledRange) {
    const CliRun run = RunWith({"--help"});
    const std::string range = "takes F from " + FormatPlain(kLowestCheckedMhz, 6) + " to " +
                              FormatPlain(kHighestCheckedMhz, 6) + " MHz";
    EXPECT_TRUE(Contains(Unfolded(run.out), range)) << run.out;
}

// --help describes the build it comes with: vantor-cli prints its own
// system's text, and each system's text names only what that system has.
TEST(CliDesignCheck, HelpDescribesItsOwnSystem) {
    EXPECT_EQ(RunWith({"--help"}).out, HelpText(kThisSystem));
    const std::string linux_help = Unfolded(HelpText(HelpSystem::kLinux));
    const std::string windows_help = Unfolded(HelpText(HelpSystem::kWindows));
    for (const char* words :
         {"$XDG_CACHE_HOME/vantor (or ~/.cache/vantor)", "nec2c (Debian package nec2c)",
          "(Debian package gnuplot-nox), both found in PATH",
          "standard error when that is a terminal",
          "when LC_ALL, LC_MESSAGES or LANG (the first one set) names a French locale"})
        EXPECT_TRUE(Contains(linux_help, words)) << words;
    for (const char* words :
         {"%LOCALAPPDATA%\\vantor\\cache", "nec2c.exe, found beside vantor-cli.exe", "else in PATH",
          "gnuplot.exe", "install gnuplot for Windows", "standard error when that is a console",
          "the Windows display language is French",
          "LC_ALL, LC_MESSAGES or LANG decides instead when one is set"})
        EXPECT_TRUE(Contains(windows_help, words)) << words;
    // Nothing of Linux's: its cache folder, its packages, its terminal.
    for (const char* linux_only : {"~/", "$HOME", "XDG", "/.cache", "Debian", " apt ",
                                   "gnuplot-nox", "terminal", "/usr", "/tmp", "TMPDIR", "SIGINT"})
        EXPECT_FALSE(Contains(windows_help, linux_only)) << linux_only;
    // The text around the pieces is the same.
    for (const std::string& help : {linux_help, windows_help}) {
        EXPECT_TRUE(Contains(help, "Ctrl+C stops it and removes its temporary folders"));
        EXPECT_TRUE(Contains(help, "the CSV and Touchstone files stay as they are"));
    }
}

// The cache's size is stated where the user reads about it, as the cache
// has it: in --help and in the design check's page.
TEST(CliDesignCheck, HelpAndDocsStateTheCachesSize) {
    const std::string size =
        "at most " + std::to_string(TwoPortCache::kDefaultLimitMegabytes) + " MB";
    EXPECT_TRUE(Contains(Unfolded(RunWith({"--help"}).out), size));
    std::ifstream page(VANTOR_SOURCE_DIR "/docs/design-check.md");
    std::stringstream text;
    text << page.rdbuf();
    std::string unfolded = text.str();  // the page's lines run together
    std::replace(unfolded.begin(), unfolded.end(), '\n', ' ');
    EXPECT_TRUE(Contains(unfolded, size)) << "docs/design-check.md";
}

// The deck as built, its pattern asked for at the end, in place of XQ.
TEST(CliNec, PrintsTheDeckOfTheAntennaAsBuilt) {
    const CliRun run = RunWith({"--nec", "7.100"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err, "");
    NecModel model = BuildAntennaModel(ComputeDimensions(7.1));
    model.comments.push_back("Over average ground (relative permittivity 13, 0.005 S/m)");
    std::string expected = FormatNecDeck(model);
    expected.replace(expected.rfind("XQ\nEN\n"), 6, "RP 0 10 37 1001 0 0 10 10\nEN\n");
    EXPECT_EQ(run.out, expected);
}

TEST(CliNec, TakesAnyLoadWithItsBalun) {
    const CliRun run = RunWith({"--nec", "7.1", "--load", "850", "--balun", "18"});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(Contains(run.out, "\nLD 4 1 18 18 850 0\n")) << run.out;
}

TEST(CliNec, TakesTheLoadAndTheRadius) {
    const CliRun run = RunWith({"--load", "390", "--nec", "7.1", "--radius", "0.5"});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(Contains(run.out, "\nLD 4 1 18 18 390 0\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, " 0.0005\n")) << run.out;
    EXPECT_FALSE(Contains(run.out, " 0.001\n")) << run.out;
}

// The numbers are read as the window reads its fields: spaces around them
// and a sign are allowed.
TEST(CliNec, ReadsItsNumbersAsTheWindowDoes) {
    const CliRun run =
        RunWith({"--nec", "7.1", "--load", " 850", "--balun", "+18", "--radius", "0.5 "});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(Contains(run.out, "\nLD 4 1 18 18 850 0\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, " 0.0005\n")) << run.out;
}

TEST(CliDesignCheck, RefusesBadOptions) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    const Row rows[] = {
        {{"--nec"}, "--nec needs a frequency"},
        {{"--nec", "7.1", "--swr", "7.1"}, "give only one of --nec, --swr and --best-load"},
        {{"--nec", "7.1", "--load", "600"},
         "a load of 600 ohms needs its balun: give --balun N for N:1"},
        {{"--swr", "7.1", "--load", "849.5"}, "a load of 849.5 ohms needs its balun"},
        {{"--nec", "7.1", "--load", "40"},
         "--load takes the load resistor in ohms, from 50 to 5000"},
        {{"--nec", "7.1", "--load", "5001"}, "--load takes the load resistor in ohms, from 50 to"},
        {{"--nec", "7.1", "--load"}, "--load takes the load resistor in ohms"},
        {{"--nec", "7.1", "--balun", "0"}, "--balun takes the ratio N of an N:1 balun"},
        {{"--nec", "7.1", "--balun", "4:1"}, "--balun takes the ratio N of an N:1 balun"},
        {{"--nec", "7.1", "--radius", "0"}, "--radius takes the wire radius in millimetres"},
        {{"--nec", "7.1", "--radius", "1,5"}, "--radius takes the wire radius in millimetres"},
        // Above zero in millimetres, zero in metres: no model takes it.
        {{"--nec", "7.1", "--radius", "5e-324"}, "--radius takes the wire radius in millimetres"},
        {{"--swr", "7.1", "--power", "-100"}, "--power takes the transmitter's power in watts"},
        {{"--swr", "7.1", "--region", "4"}, "--region takes the ITU region: 1, 2 or 3"},
        {{"--swr", "7.1", "--units", "feet"}, "--units takes metric or imperial"},
        {{"--nec", "7.1", "--plot", "swr.png"}, "--plot, --csv and --touchstone go with --swr"},
        {{"--best-load", "7.1", "--csv", "a.csv"}, "--plot, --csv and --touchstone go with --swr"},
        {{"--best-load", "7.1", "--load", "850", "--balun", "18"},
         "--best-load searches the load and the balun itself"},
        {{"--swr", "7.1", "--plot", "swr.jpg"}, "the plot's file name must end in .png or .svg"},
        {{"--swr", "7.1", "--plot"}, "--plot needs a file name"},
        {{"--swr", "7.1", "--touchstone", ""}, "--touchstone needs a file name"},
        {{"--nec", "7.1", "--json"}, "unknown or conflicting option '--json'"},
        // What was typed is named in valid UTF-8: a stray byte as \xHH.
        {{"--nec", "7.1", "--x\xBE"}, "unknown or conflicting option '--x\\xbe'"},
        {{"--nec", "7.1", "--\xC3\xA9t\xC3\xA9"},
         "unknown or conflicting option '--\xC3\xA9t\xC3\xA9'"},
        {{"--swr", "7.1", "8\xFF"}, "--swr takes one frequency: '8\\xff' is one too many"},
        {{"--nec", "7.1", "8"}, "--nec takes one frequency: '8' is one too many"},
        {{"--swr", "7.1", "3.5"}, "--swr takes one frequency: '3.5' is one too many"},
        {{"--nec", "7.1", "--power", "400"}, "--power and --region go with --swr"},
        {{"--best-load", "7.1", "--region", "2"}, "--power and --region go with --swr"},
        {{"--best-load", "7.1", "--power", "100"}, "--power and --region go with --swr"},
        {{"--nec", "7.1", "--no-cache"}, "--no-cache goes with --swr and --best-load"},
        {{"--nec", "7.1", "--ground", "sea"}, "--ground and --tilt go with --swr and --best-load"},
        {{"--tilt", "20", "--nec", "7.1"}, "--ground and --tilt go with --swr and --best-load"},
        {{"--swr", "7.1", "--ground", "dry"},
         "--ground takes one of: free-space, perfect, sea, fresh-water, wet, average, medium-dry, "
         "very-dry (see --help)\n"},
        {{"--best-load", "7.1", "--ground", "Average"}, "--ground takes one of: free-space,"},
        {{"--swr", "7.1", "--ground"}, "--ground takes one of: free-space,"},
        {{"--swr", "7.1", "--tilt", "25"}, "--tilt takes the tilt in degrees: 20, 30, 40 (see"},
        {{"--best-load", "7.1", "--tilt", "30.0"}, "--tilt takes the tilt in degrees: 20, 30, 40"},
        {{"--swr", "7.1", "--tilt"}, "--tilt takes the tilt in degrees: 20, 30, 40"},
        {{"--nec", "7.1", "--bands-csv", "b.csv"}, "--bands-csv and --pattern go with --swr"},
        {{"--best-load", "7.1", "--pattern", "40m", "p.png"},
         "--bands-csv and --pattern go with --swr"},
        {{"--swr", "7.1", "--pattern", "40m"}, "--pattern takes a band and a file name"},
        {{"--swr", "7.1", "--pattern", "40m", "p.jpg"},
         "the plot's file name must end in .png or .svg"},
        {{"--swr", "7.1", "--bands-csv"}, "--bands-csv needs a file name"},
        // The azimuth cut's take-off angle: whole degrees over the horizon,
        // under the zenith, with --pattern.
        {{"--swr", "7.1", "--elevation", "20"}, "--elevation goes with --pattern (see --help)"},
        {{"--nec", "7.1", "--elevation", "20"}, "--elevation goes with --pattern"},
        {{"--swr", "7.1", "--pattern", "40m", "p.png", "--elevation", "0"},
         "--elevation takes the azimuth cut's take-off angle, whole degrees from 1 to 89 (see"},
        {{"--swr", "7.1", "--pattern", "40m", "p.png", "--elevation", "90"},
         "--elevation takes the azimuth cut's take-off angle"},
        {{"--swr", "7.1", "--pattern", "40m", "p.png", "--elevation", "12.5"},
         "--elevation takes the azimuth cut's take-off angle"},
        {{"--swr", "7.1", "--pattern", "40m", "p.png", "--elevation", "+5"},
         "--elevation takes the azimuth cut's take-off angle"},
        {{"--swr", "7.1", "--pattern", "40m", "p.png", "--elevation"},
         "--elevation takes the azimuth cut's take-off angle"},
        // Known before the sweep: the bands in 7.1 to 35.5 MHz, region 1.
        {{"--swr", "7.1", "--pattern", "80m", "p.png"},
         "no band '80m' in the range; the bands: 40 m, 30 m, 20 m, 17 m, 15 m, 12 m, 10 m"},
    };
    const ScopedVariable english("LC_ALL", "C");
    for (const Row& row : rows) {
        const CliRun run = RunWith(row.args);
        EXPECT_EQ(run.status, kExitUsage) << row.error;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Contains(run.err, std::string("vantor-cli: ") + row.error)) << run.err;
    }
}

// Two outputs naming one file, however the name is written, are refused
// before the sweep, and nothing is written.
TEST(CliSwr, RefusesTwoOutputsNamingOneFile) {
    const ScratchDirectory scratch;
    const std::string folder = scratch.Path().string();
    std::filesystem::create_directory(scratch.Path() / "sub");
    // Wine, and Windows without the right, make no links: that row goes.
    std::error_code no_link;
    std::filesystem::create_directory_symlink(scratch.Path(), scratch.Path() / "link", no_link);
    struct Row {
        std::vector<std::string> args;
        std::string error;
    };
    std::vector<Row> rows = {
        {{"--csv", "same.csv", "--bands-csv", "same.csv"},
         "--csv and --bands-csv would both write the file 'same.csv'"},
        {{"--csv", "a.csv", "--touchstone", "./a.csv"},
         "--csv and --touchstone would both write the file './a.csv'"},
        {{"--bands-csv", folder + "/sub/../b.csv", "--touchstone", folder + "/b.csv"},
         "--bands-csv and --touchstone would both write the file '" + folder + "/b.csv'"},
        {{"--plot", folder + "/p.svg", "--pattern", "40m", folder + "/link/p.svg"},
         "--plot and --pattern would both write the file '" + folder + "/link/p.svg'"},
        // The azimuth cut goes beside the elevation cut.
        {{"--pattern", "40m", folder + "/cut.png", "--plot", folder + "/cut-azimuth.png"},
         "--plot and --pattern would both write the file '" + folder + kSeparator +
             "cut-azimuth.png'"},
        {{"--pattern", "40m", folder + "/cut.png", "--csv", folder + "/cut-along.png"},
         "--csv and --pattern would both write the file '" + folder + kSeparator +
             "cut-along.png'"},
    };
    if (no_link) rows.erase(rows.begin() + 3);
    const ScopedVariable english("LC_ALL", "C");
    for (const Row& row : rows) {
        std::vector<std::string> args = {"--swr", "7.1"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliRun run = RunWith(args);
        EXPECT_EQ(run.status, kExitUsage) << row.error;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "vantor-cli: " + row.error + " (see --help)\n");
    }
    const ScopedVariable french("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(RunWith({"--swr", "7.1", "--csv", "s.csv", "--bands-csv", "./s.csv"}).err,
              "vantor-cli: --csv et --bands-csv ecriraient tous deux le fichier './s.csv' (voir "
              "--help)\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()),
                            std::filesystem::directory_iterator()),
              no_link ? 1 : 2);  // "sub" and "link" alone
    EXPECT_FALSE(std::filesystem::exists("same.csv"));
    EXPECT_FALSE(std::filesystem::exists("a.csv"));
}

TEST(CliDesignCheck, ListsTheGroundsAndTiltsInTheUsersLanguage) {
    const ScopedVariable french("LC_ALL", "fr_FR.UTF-8");
    const CliRun ground = RunWith({"--swr", "7.1", "--ground", "dry"});
    EXPECT_EQ(ground.status, kExitUsage);
    EXPECT_EQ(ground.err,
              "vantor-cli: --ground prend l'un de : free-space, perfect, sea, fresh-water, wet, "
              "average, medium-dry, very-dry (voir --help)\n");
    const CliRun tilt = RunWith({"--best-load", "7.1", "--tilt", "45"});
    EXPECT_EQ(tilt.status, kExitUsage);
    EXPECT_EQ(tilt.err,
              "vantor-cli: --tilt prend l'inclinaison en degres : 20, 30, 40 (voir --help)\n");
}

// --help names every ground that --ground takes.
TEST(CliDesignCheck, HelpNamesEveryGround) {
    const std::string help = RunWith({"--help"}).out;
    for (const GroundChoice& choice : kGroundChoices)
        EXPECT_TRUE(Contains(help, choice.key)) << choice.key;
    EXPECT_TRUE(Contains(help, "[--ground KEY] [--tilt 20|30|40]")) << help;
}

// The report's heading names the ground and gives H for the tilt solved,
// the tall mast's apex, and apart from it the model's highest wire end.
TEST(CliBestLoad, NamesTheGroundAndTheTiltInItsHeading) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const AntennaDimensions d = ComputeDimensions(144);
    const auto highest = [&d](int tilt) {
        return FormatDecimals(HighestWireHeight(BuildAntennaModel(d, {.tilt_degrees = tilt})), 2);
    };
    struct Row {
        std::vector<std::string> args;
        const char* locale;
        std::string model_line;
        std::string antenna_line;
    };
    const Row rows[] = {
        {{"--best-load", "144", "--ground", "free-space", "--tilt", "40"},
         "C",
         "\nNEC-2 model (nec2c): free space, copper wire of 1 mm radius\n",
         "m, H " + FormatDecimals(d.H40, 2) +
             " m for 40 degrees\n  H is the tall mast's apex; the model's highest wire end is "
             "at " +
             highest(40) + " m\n"},
        {{"--best-load", "144", "--tilt", "20", "--ground", "sea"},
         "fr_FR.UTF-8",
         "\nModele NEC-2 (nec2c) : eau de mer (permittivite relative 70, 5 S/m), fil de cuivre",
         "m, H " + FormatDecimals(d.H20, 2) +
             " m pour 20 degres\n  H est le sommet du grand mat ; le plus haut bout de fil du "
             "modele est a " +
             highest(20) + " m\n"},
        {{"--best-load", "144", "--ground", "perfect"},
         "C",
         "\nNEC-2 model (nec2c): perfect ground, copper wire",
         "m, H " + FormatDecimals(d.H30, 2) + " m for 30 degrees\n  H is the tall mast's apex; " +
             "the model's highest wire end is at " + highest(30) + " m\n"},
    };
    for (const Row& row : rows) {
        const ScopedVariable locale("LC_ALL", row.locale);
        const CliRun run = RunWith(row.args);
        ASSERT_EQ(run.status, kExitOk) << run.err;
        EXPECT_TRUE(Contains(run.out, row.model_line)) << run.out;
        EXPECT_TRUE(Contains(run.out, row.antenna_line)) << run.out;
    }
}

// In the user's language: English under LC_ALL=C, French (without accents)
// under a French locale.
TEST(CliDesignCheck, ExplainsWhyThereIsNoModel) {
    struct Row {
        const char* text;
        const char* english;
        const char* french;
    };
    const Row rows[] = {
        {"7,1", "vantor-cli: '7,1' gives no frequency above zero\n",
         "vantor-cli: '7,1' ne donne aucune frequence au-dessus de zero\n"},
        {"0", "vantor-cli: '0' gives no frequency above zero\n",
         "vantor-cli: '0' ne donne aucune frequence au-dessus de zero\n"},
        {"-7", "vantor-cli: '-7' gives no frequency above zero\n",
         "vantor-cli: '-7' ne donne aucune frequence au-dessus de zero\n"},
        {"1e400", "vantor-cli: '1e400': floating-point overflow.\n",
         "vantor-cli: '1e400' : debordement en virgule flottante.\n"},
        {"0.001",
         "vantor-cli: '0.001': the check models lowest frequencies from 0.4 to 144 MHz only",
         "vantor-cli: '0.001' : la verification modelise les frequences basses de 0.4 a 144 MHz"},
        {"400", "vantor-cli: '400': the check models lowest frequencies from 0.4 to 144 MHz",
         "vantor-cli: '400' : la verification modelise les frequences basses de 0.4 a 144"},
    };
    for (const char* mode : {"--nec", "--swr", "--best-load"}) {
        for (const Row& row : rows) {
            for (const char* locale : {"C", "fr_FR.UTF-8"}) {
                const ScopedVariable lc_all("LC_ALL", locale);
                const std::string expected = locale[0] == 'C' ? row.english : row.french;
                const CliRun run = RunWith({mode, row.text});
                EXPECT_EQ(run.status, kExitNoResult) << row.text;
                EXPECT_EQ(run.out, "");
                EXPECT_EQ(run.err.substr(0, expected.size()), expected) << run.err;
            }
        }
    }
}

// A wire too thick for its segments: every broken rule, one line each.
TEST(CliDesignCheck, NamesEachBrokenRule) {
    const ScopedVariable lc_all("LC_ALL", "");
    const ScopedVariable lang("LANG", "C.UTF-8");
    const CliRun run = RunWith({"--nec", "7.1", "--radius", "100"});
    EXPECT_EQ(run.status, kExitNoResult);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(
        Contains(run.err, "vantor-cli: the NEC-2 model breaks a rule: wire 1: segments of "))
        << run.err;
    EXPECT_TRUE(Contains(run.err, " are shorter than 8 wire radii (0.8 m)\n")) << run.err;
    const ScopedVariable french("LANG", "fr_FR.UTF-8");
    EXPECT_TRUE(Contains(RunWith({"--nec", "7.1", "--radius", "100"}).err,
                         "vantor-cli: le modele NEC-2 enfreint une regle : fil 1 : segments de "));
}

TEST(CliSwr, SaysSoWhenNec2cIsMissing) {
    const ScratchDirectory empty;
    const ScopedVariable path("PATH", empty.Path().string());
    const ScopedVariable lc_all("LC_ALL", "C");
    const CliRun run = RunWith({"--swr", "7.1"});
    EXPECT_EQ(run.status, kExitNoResult);
    EXPECT_EQ(run.out, "");
    // Where it was looked for; on Linux, the package that has it.
#ifdef _WIN32
    EXPECT_EQ(run.err, "vantor-cli: nec2c.exe was found neither beside this program nor in PATH\n");
#else
    EXPECT_EQ(run.err, "vantor-cli: nec2c was not found in PATH (Debian package nec2c)\n");
#endif
    const ScopedVariable french("LC_ALL", "fr_FR.UTF-8");
#ifdef _WIN32
    EXPECT_EQ(RunWith({"--swr", "7.1"}).err,
              "vantor-cli: nec2c.exe est introuvable, ni a cote du programme ni dans PATH\n");
#else
    EXPECT_EQ(RunWith({"--swr", "7.1"}).err,
              "vantor-cli: nec2c est introuvable dans PATH (paquet Debian nec2c)\n");
#endif
}

// nec2c's failure in the user's language, with nec2c's own last words.
TEST(CliSwr, WordsNec2csFailureInTheUsersLanguage) {
    const ScratchDirectory bin;
    // A stand-in that fails as nec2c does: on Windows a program built beside
    // the tests; elsewhere a script, which the system starts even where the
    // tests run under an emulator (an ARM64 build under qemu-user).
#ifdef _WIN32
    std::filesystem::copy_file(OwnFolder() / "failing_solver.exe", bin.Path() / "nec2c.exe");
#else
    const std::filesystem::path fake = bin.Path() / "nec2c";
    std::ofstream(fake) << "#!/bin/sh\necho 'SEGMENT DATA ERROR' >&2\nexit 3\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
#endif
    const ScopedVariable path("PATH", Utf8Text(bin.Path()));
    struct Row {
        const char* locale;
        const char* err;
    };
    for (const Row& row :
         {Row{"C", "vantor-cli: nec2c failed (exit status 3): SEGMENT DATA ERROR\n"},
          Row{"fr_FR.UTF-8",
              "vantor-cli: nec2c a echoue (etat de sortie 3) : SEGMENT DATA ERROR\n"}}) {
        const ScopedVariable lc_all("LC_ALL", row.locale);
        const CliRun run = RunWith({"--swr", "7.1", "--no-cache"});
        EXPECT_EQ(run.status, kExitNoResult) << row.locale;
        EXPECT_EQ(run.err, row.err) << row.locale;
    }
}

// A file that cannot be written, or gnuplot missing, is said before the
// sweep: here nec2c is missing too, and the sweep would have said so first.
TEST(CliSwr, ChecksTheFilesAndGnuplotBeforeSolving) {
    const ScratchDirectory scratch;
    const ScopedVariable path("PATH", scratch.Path().string());
    const ScopedVariable lc_all("LC_ALL", "C");
    const std::string folder = scratch.Path().string();
    // The system's own words, in whatever language the test runs under.
    const std::string missing =
        std::make_error_code(std::errc::no_such_file_or_directory).message();
    const std::string directory = std::make_error_code(std::errc::is_a_directory).message();
    // Gnuplot missing: on Linux the package that has it; on Windows, where to
    // put gnuplot for Windows, which Vantor does not ship.
#ifdef _WIN32
    const std::string no_gnuplot =
        "vantor-cli: gnuplot.exe was found neither beside this program nor in PATH (install "
        "gnuplot for Windows and put its bin folder in PATH)\n";
#else
    const std::string no_gnuplot =
        "vantor-cli: gnuplot was not found in PATH (Debian package gnuplot-nox)\n";
#endif
    struct Row {
        std::vector<std::string> args;
        std::string error;
    };
    const Row rows[] = {
        {{"--csv", folder + "/nodir/x.csv"},
         "vantor-cli: cannot write " + folder + "/nodir/x.csv: " + missing + "\n"},
        {{"--touchstone", folder}, "vantor-cli: cannot write " + folder + ": " + directory + "\n"},
        {{"--csv", folder + "/a.csv", "--plot", folder + "/a.png"}, no_gnuplot},
        {{"--bands-csv", folder + "/nodir/b.csv"},
         "vantor-cli: cannot write " + folder + "/nodir/b.csv: " + missing + "\n"},
        {{"--pattern", "40m", folder + "/nodir/p.png"},
         "vantor-cli: cannot write " + folder + "/nodir/p.png: " + missing + "\n"},
        {{"--pattern", "40 m", folder + "/p.png"}, no_gnuplot},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args = {"--swr", "7.1"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliRun run = RunWith(args);
        EXPECT_EQ(run.status, kExitWriteFailed) << row.error;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, row.error);
    }
    const ScopedVariable french("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(RunWith({"--swr", "7.1", "--csv", folder}).err,
              "vantor-cli: impossible d'ecrire " + folder + " : " + directory + "\n");
#ifdef _WIN32
    EXPECT_EQ(RunWith({"--swr", "7.1", "--plot", folder + "/a.svg"}).err,
              "vantor-cli: gnuplot.exe est introuvable, ni a cote du programme ni dans PATH "
              "(installez gnuplot pour Windows et mettez son dossier bin dans PATH)\n");
#else
    EXPECT_EQ(RunWith({"--swr", "7.1", "--plot", folder + "/a.svg"}).err,
              "vantor-cli: gnuplot est introuvable dans PATH (paquet Debian gnuplot-nox)\n");
#endif
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

// The number at the start of a text, '.' whatever the locale.
double LeadingNumber(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The summary lines of a report, as numbers.
struct Summary {
    double largest, under_2, under_3;
};

Summary ReadSummary(const std::string& report) {
    Summary summary{};
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Largest VSWR: ", 0) == 0) summary.largest = LeadingNumber(line.substr(14));
        if (line.rfind("Under 2:1: ", 0) == 0) summary.under_2 = LeadingNumber(line.substr(11));
        if (line.rfind("Under 3:1: ", 0) == 0) summary.under_3 = LeadingNumber(line.substr(11));
    }
    return summary;
}

int TableRows(const std::string& report) {
    int rows = 0;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.size() == 49 && line.find("ohms") == std::string::npos) ++rows;
    return rows;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<double> CsvNumbers(const std::string& line) {
    std::vector<double> numbers;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');)
        numbers.push_back(LeadingNumber(field));
    return numbers;
}

// One run with every output: the table with the resistor's share, its
// summary, the band table, the CSV and Touchstone files and the plot.
// A second check of the same antenna reads back what the first solved, and
// prints the same bytes; --no-cache leaves the user's cache alone.
TEST(CliSwr, ReadsBackWhatItSolvedBefore) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const ScratchDirectory scratch;
    const ScopedVariable cache_home(kCacheHome, Utf8Text(scratch.Path() / "cache"));
    const ScopedVariable english("LC_ALL", "C");
    const std::filesystem::path entries = scratch.Path() / "cache" / kCacheUnderHome;
    const std::vector<std::string> args = {"--swr", "7.1", "--region", "2"};

    const CliRun uncached = RunWith({"--swr", "7.1", "--region", "2", "--no-cache"});
    ASSERT_EQ(uncached.status, kExitOk) << uncached.err;
    EXPECT_FALSE(std::filesystem::exists(entries));

    const CliRun first = RunWith(args);
    ASSERT_EQ(first.status, kExitOk) << first.err;
    ASSERT_TRUE(std::filesystem::exists(entries));
    EXPECT_EQ(first.out, uncached.out);

    // Every point read back: none solved, so none written again (a write
    // renames a new file into place).
    const auto inodes_of_entries = [&entries] {
        std::map<std::string, std::uint64_t> inodes;
        for (const auto& entry : std::filesystem::directory_iterator(entries))
            inodes[entry.path().filename().string()] = FileIdentity(entry.path());
        return inodes;
    };
    const auto before = inodes_of_entries();
    const CliRun second = RunWith(args);
    EXPECT_EQ(second.status, kExitOk) << second.err;
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(inodes_of_entries(), before);

    // The same report in French, without accents; the figures are the same.
    const ScopedVariable french("LC_ALL", "fr_FR.UTF-8");
    const CliRun in_french = RunWith(args);
    EXPECT_EQ(in_french.status, kExitOk) << in_french.err;
    for (const char* line : {
             "ROS de l'antenne Vantor de 7.100 a 35.500 MHz\n",
             "Charge 650 ohms, balun 12:1 : ROS rapporte a 600 ohms\n",
             "Modele NEC-2 (nec2c) : sol moyen (permittivite relative 13, 0.005 S/m), fil de "
             "cuivre de 1 mm de rayon\n",
             "\nAntenne : A 0.42 m, B 7.04 m, T 14.82 m, H 9.26 m pour 30 degres\n",
             "\nFil : les 14.930 m du calculateur (2 x 7.465 m) font un conducteur et ses deux "
             "ecarteurs.\n",
             "       MHz   R (ohms)   X (ohms)     ROS Charge %\n",
             "\nROS le plus haut : 3.03 a 14.200 MHz\n",
             "\nBandes amateur dans la gamme (Region UIT 2 ; bords et centre calcules aussi) :\n",
             "  (partie de 7.000-7.300)\n",
         })
        EXPECT_TRUE(Contains(in_french.out, line)) << line << in_french.out;
    for (char c : in_french.out) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "not ASCII";
    EXPECT_EQ(TableRows(in_french.out), TableRows(first.out));

    // The pictures speak French too: the axes, the key and the cuts' titles.
    if (!FindInPath("gnuplot")) return;
    const std::filesystem::path plot = scratch.Path() / "ros.svg";
    const std::filesystem::path cuts = scratch.Path() / "cuts.svg";
    const CliRun pictures = RunWith({"--swr", "7.1", "--region", "2", "--plot", plot.string(),
                                     "--pattern", "20 m", cuts.string()});
    ASSERT_EQ(pictures.status, kExitOk) << pictures.err;
    const auto text_of = [](const std::filesystem::path& file) {
        std::string text;
        for (const std::string& line : ReadLines(file)) text += line + "\n";
        return text;
    };
    const std::string chart = text_of(plot);
    for (const char* words : {"Frequence (MHz)", "Bandes amateurs", "ROS (le plus fort ",
                              "Vantor pour 7.100 MHz, charge 650 ohms"})
        EXPECT_TRUE(Contains(chart, words)) << words;
    EXPECT_FALSE(Contains(chart, "Frequency"));
    const std::string title = "20 m a 14.175 MHz, sol moyen, inclinaison 30 degres";
    EXPECT_TRUE(Contains(text_of(cuts), title));
    EXPECT_TRUE(Contains(text_of(cuts), "Elevation en travers du fil"));
    EXPECT_TRUE(Contains(text_of(scratch.Path() / "cuts-azimuth.svg"), title));
    EXPECT_TRUE(Contains(text_of(scratch.Path() / "cuts-azimuth.svg"), "0 grand mat"));
    EXPECT_TRUE(Contains(text_of(scratch.Path() / "cuts-along.svg"), "cote petit mat"));
}

TEST(CliSwr, WritesEveryFigureAndFile) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const ScratchDirectory scratch;
    const std::filesystem::path csv = scratch.Path() / "out.csv";
    const std::filesystem::path s1p = scratch.Path() / "out.s1p";
    const std::filesystem::path plot = scratch.Path() / "swr 7.1.png";
    const std::filesystem::path bands_csv = scratch.Path() / "bands.csv";
    const std::filesystem::path cuts = scratch.Path() / "cuts.svg";
    std::vector<std::string> args = {
        "--swr",   "7.1", "--csv",   csv.string(), "--touchstone", s1p.string(),
        "--power", "400", "--units", "imperial",   "--bands-csv",  bands_csv.string()};
    const bool with_plot = FindInPath("gnuplot").has_value();
    if (with_plot)
        args.insert(args.end(), {"--plot", plot.string(), "--pattern", "20 m", cuts.string(),
                                 "--elevation", "35"});
    const ScopedVariable english("LC_ALL", "C");
    const CliRun run = RunWith(args);
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(Contains(run.out, "referred to 600 ohms")) << run.out;
    EXPECT_TRUE(
        Contains(run.out, "\nAntenna: A 0.42 m (1 ft 4 5/8 in), B 7.04 m (23 ft 1 1/4 in), "))
        << run.out;
    // The calculator's wire is one conductor and its spacers; the whole
    // antenna takes two conductors of 2B and two spacers of A: 4B + 2A.
    EXPECT_TRUE(Contains(run.out,
                         "\nWire: the calculator's 14.930 m (48 ft 11 3/4 in) (2 x 7.465 m (24 ft "
                         "5 7/8 in)) is one conductor and its two end spacers.\n"
                         "  The whole antenna: two conductors of 14.085 m (46 ft 2 1/2 in), two "
                         "end spacers of 0.423 m (1 ft 4 5/8 in),\n"
                         "  29.014 m (95 ft 2 1/4 in) in all; twice the calculator's total leaves "
                         "0.845 m (2 ft 9 1/4 in) over for the joints.\n"))
        << run.out;
    // 7.1 MHz cuts the 40 m band (7.000 to 7.200 in region 1).
    EXPECT_TRUE(Contains(run.out,
                         "    40 m      7.100     7.200          1.82          89.1  "
                         "(part of 7.000-7.200)\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "    30 m     10.100    10.150 ")) << run.out;
    EXPECT_FALSE(Contains(run.out, "10.150          1.74          65.5  (part")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\n    35.500 ")) << run.out;
    EXPECT_EQ(TableRows(run.out), kDefaultSweepPoints);
    // From nec2c 1.3 on this model; the tolerances leave room for another
    // build of nec2c, not for another model.
    const Summary summary = ReadSummary(run.out);
    EXPECT_NEAR(summary.largest, 3.03, 0.02);
    EXPECT_NEAR(summary.under_2, 58.0, 0.5);
    EXPECT_NEAR(summary.under_3, 96.1, 0.5);

    // The resistor takes most of the power at the low end, about half at the top.
    EXPECT_TRUE(Contains(run.out, "\n     7.100     1071.1     -118.8    1.82     89.1\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "  largest 89.1 % at 7.100 MHz, smallest 48.9 % at 34.435 MHz\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "  rating for 400 W: at least 357 W\n")) << run.out;

    // Region 1's bands in 7.1 to 35.5 MHz, 30 m and 12 m among them.
    std::string bands;
    for (const char* band : {"40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m"}) {
        const std::size_t at = run.out.find(std::string("\n    ") + band + "  ");
        EXPECT_NE(at, std::string::npos) << band;
    }
    EXPECT_TRUE(Contains(run.out, "    20 m     14.000    14.350          3.03")) << run.out;
    EXPECT_FALSE(Contains(run.out, "60 m")) << run.out;

    // CSV: a header and the 81 rows, each share between 0 and 100 %.
    const std::vector<std::string> rows = ReadLines(csv);
    ASSERT_EQ(rows.size(), 82u);
    EXPECT_EQ(rows[0],
              "MHz,R ohms,X ohms,VSWR,Resistor share %,Radiated %,Resistor %,Ground and wire %");
    std::vector<double> vswr;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<double> numbers = CsvNumbers(rows[i]);
        ASSERT_EQ(numbers.size(), 8u) << rows[i];
        EXPECT_GT(numbers[4], 0.0) << rows[i];
        EXPECT_LT(numbers[4], 100.0) << rows[i];
        // The budget's resistor is the resistor's share; the three add up.
        EXPECT_EQ(numbers[6], numbers[4]) << rows[i];
        EXPECT_GT(numbers[5], 0.0) << rows[i];
        EXPECT_NEAR(numbers[5] + numbers[6] + numbers[7], 100.0, 1e-6) << rows[i];
        vswr.push_back(numbers[3]);
    }
    // The printed table's VSWR (2 decimals) and the CSV's agree.
    EXPECT_TRUE(Contains(run.out, FormatDecimals(vswr.front(), 2) + "     89.1\n"));

    // Touchstone: read back, |S11| gives the VSWR column to 0.01.
    std::size_t point = 0;
    for (const std::string& line : ReadLines(s1p)) {
        if (line.empty() || line[0] == '!') continue;
        if (line[0] == '#') {
            EXPECT_EQ(line, "# MHZ S RI R 50");
            continue;
        }
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        double mhz = 0, re = 0, im = 0;
        ASSERT_TRUE(fields >> mhz >> re >> im) << line;
        ASSERT_LT(point, vswr.size());
        const double magnitude = std::hypot(re, im);
        EXPECT_NEAR((1 + magnitude) / (1 - magnitude), vswr[point], 0.01) << line;
        ++point;
    }
    EXPECT_EQ(point, vswr.size());

    // The bands' CSV: one row per band of the report, each row as the
    // report's budget and gains say, to their decimals.
    const std::vector<std::string> band_rows = ReadLines(bands_csv);
    ASSERT_EQ(band_rows.size(), 8u);
    EXPECT_EQ(band_rows[0],
              "Band,Low MHz,High MHz,Centre MHz,Largest VSWR,Radiated %,Resistor %,"
              "Ground and wire %,Gain 10 dBi,Gain 20 dBi,Gain 30 dBi,Peak dBi,"
              "Peak elevation deg,Peak azimuth deg,Front to side dB,Resistor's cost dB");
    for (std::size_t i = 1; i < band_rows.size(); ++i) {
        const std::string name = band_rows[i].substr(0, band_rows[i].find(','));
        const std::vector<double> n = CsvNumbers(band_rows[i].substr(name.size() + 1));
        ASSERT_EQ(n.size(), 15u) << band_rows[i];
        EXPECT_NEAR(n[2], (n[0] + n[1]) / 2, 1e-6) << band_rows[i];
        EXPECT_NEAR(n[4] + n[5] + n[6], 100.0, 1e-6) << band_rows[i];
        const auto d = [](double value) {
            return vantor::design::FigureNumber(vantor::design::kGainFigure, value);
        };
        EXPECT_TRUE(Contains(run.out, std::string(8 - name.size(), ' ') + name +
                                          std::string(12 - FormatDecimals(n[2], 3).size(), ' ') +
                                          FormatDecimals(n[2], 3)))
            << name;
        std::string gains;
        for (const double g : {n[7], n[8], n[9]}) gains += std::string(9 - d(g).size(), ' ') + d(g);
        EXPECT_TRUE(Contains(run.out, std::string(8 - name.size(), ' ') + name + gains))
            << name << gains;
        // The resistor's cost at 20 degrees, as the report's cost table has it.
        const std::string cost =
            vantor::design::FigureNumber(vantor::design::kResistorCostFigure, n[14]);
        EXPECT_TRUE(Contains(run.out, std::string(8 - name.size(), ' ') + name +
                                          std::string(18 - cost.size(), ' ') + cost))
            << name << cost;
    }
    EXPECT_TRUE(Contains(run.out, "\nAcross the range: radiated from ")) << run.out;

    if (with_plot) {
        std::ifstream file(plot, std::ios::binary);
        std::string magic(8, '\0');
        file.read(magic.data(), 8);
        EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
        for (const std::filesystem::path& cut :
             {cuts, scratch.Path() / "cuts-azimuth.svg", scratch.Path() / "cuts-along.svg"}) {
            const std::vector<std::string> lines = ReadLines(cut);
            ASSERT_FALSE(lines.empty()) << cut;
            EXPECT_TRUE(Contains(lines[0] + (lines.size() > 1 ? lines[1] : ""), "<?xml") ||
                        Contains(lines[0], "<svg"))
                << cut;
        }
        std::string azimuth;
        for (const std::string& line : ReadLines(scratch.Path() / "cuts-azimuth.svg"))
            azimuth += line;
        EXPECT_TRUE(Contains(azimuth, "Azimuth at 35 deg elevation"));
    }
}

// The best pair for 7.1 MHz (from nec2c 1.3 on this model) is clearly better than the drawing's 650
// ohms with 12:1, and --swr with that pair reproduces its largest VSWR.
TEST(CliBestLoad, NamesAPairThatSwrReproduces) {
    if (!FindInPath("nec2c")) GTEST_SKIP() << "nec2c is not installed";
    const ScopedVariable english("LC_ALL", "C");
    const CliRun run = RunWith({"--best-load", "7.1"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line) && line.find("Largest VSWR") == std::string::npos) {
    }
    ASSERT_TRUE(std::getline(lines, line)) << run.out;
    std::istringstream best(line);
    best.imbue(std::locale::classic());
    double load = 0, largest = 0;
    std::string balun;
    ASSERT_TRUE(best >> load >> balun) << line;
    std::string line_ohms, largest_text;
    best >> line_ohms >> largest_text;
    largest = LeadingNumber(largest_text);
    EXPECT_EQ(load, std::round(load));
    EXPECT_EQ(balun.substr(balun.size() - 2), ":1");
    EXPECT_LT(largest, 3.03 - 0.5) << line;
    // The drawing's three pairs, as --swr gives them with each load.
    for (const char* row : {"\n       650   12:1        600          3.03      58.0 %",
                            "\n       500    9:1        450          4.48      28.6 %",
                            "\n       390    6:1        300          7.44       9.9 %"})
        EXPECT_TRUE(Contains(run.out, row)) << row << run.out;

    const CliRun swr = RunWith({"--swr", "7.1", "--load", FormatDecimals(load, 0), "--balun",
                                balun.substr(0, balun.size() - 2)});
    ASSERT_EQ(swr.status, kExitOk) << swr.err;
    EXPECT_NEAR(ReadSummary(swr.out).largest, largest, 0.02) << swr.out;
}

}  // namespace
}  // namespace vantor::cli
