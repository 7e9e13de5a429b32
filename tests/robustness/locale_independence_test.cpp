// The calculation and the command line read and write numbers with '.'
// whatever the process locale: every result under a comma-decimal locale
// (C library and global C++ locale both switched) equals the result under
// the "C" locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "extended_values.h"
#include "vantor/format_fixed.h"
#include "vantor/overflow.h"
#include "vantor/parse_frequency.h"
#include "vantor/result_texts.h"

namespace vantor {
namespace {

// Switches the C library's and the global C++ locale for its lifetime.
class ScopedLocale {
  public:
    explicit ScopedLocale(const char* name)
        : saved_c_(std::setlocale(LC_ALL, nullptr)), saved_cpp_() {
        if (std::setlocale(LC_ALL, name) == nullptr) return;
        std::locale::global(std::locale(name));
        active_ = true;
    }
    ~ScopedLocale() {
        std::locale::global(saved_cpp_);
        std::setlocale(LC_ALL, saved_c_.c_str());
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool active() const { return active_; }

  private:
    std::string saved_c_;
    std::locale saved_cpp_;
    bool active_ = false;
};

// Texts of the field: typed and pasted, readable or not, with every outcome.
const std::vector<std::string> kTexts = {
    "7.100", "7,1",    "1.8",    " 7 ",    "+7",    "7.1e0", "2.0505", ".0077",  "1.3568",
    "-7",    "0,5",    "1.2.3",  "",       "1 000", "1e17",  "1e18",   "999e15", "6e-307",
    "1e400", "5e-307", "1e-400", "1e4999", "5e-",   "-.",    "0.000",
};

// Every outcome of one text, as a comparable string.
std::string DescribeOutcome(const std::string& text) {
    try {
        const std::optional<ResultTexts> t = CalculateResultTexts(text);
        if (!t) return "none";
        return t->TextTitre + "|" + t->TextB + "|" + t->TextA + "|" + t->TextH + "|" + t->TextH2 +
               "|" + t->TextT + "|" + t->TextL1 + "|" + t->TextL2;
    } catch (const EOverflow& error) {
        return std::string("overflow: ") + error.what();
    }
}

struct CliRun {
    int status;
    std::string out;
    std::string err;
    friend bool operator==(const CliRun&, const CliRun&) = default;
};

// The streams are made here, so they take the global locale of the moment.
CliRun RunCommandLine(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Everything that the calculation and the command line produce for the
// texts above, and FormatFixed on values with every count of decimals.
struct Results {
    std::vector<std::string> outcomes;
    std::vector<Extended> values;
    std::vector<std::string> formatted;
    CliRun tsv, json, blocks;
};

Results Collect() {
    Results r;
    std::string lines;
    std::vector<std::string> args;
    for (const std::string& text : kTexts) {
        r.outcomes.push_back(DescribeOutcome(text));
        r.values.push_back(ParseFrequency(text));
        lines += text + "\n";
        args.push_back(text);
    }
    for (const long double literal : {0.125L, 7.1L, -0.996L, 1234567.891L, 1e17L, 1e18L, 2.5e-3L}) {
        const Extended value = Ext(literal);
        for (int decimals = 0; decimals <= 3; ++decimals)
            r.formatted.push_back(FormatFixed(value, decimals));
    }
    r.tsv = RunCommandLine({"--tsv"}, lines);
    std::vector<std::string> json_args = {"--json"};
    json_args.insert(json_args.end(), args.begin(), args.end());
    r.json = RunCommandLine(json_args, "");
    r.blocks = RunCommandLine(args, "");
    return r;
}

class CommaDecimalLocale : public testing::TestWithParam<const char*> {};

TEST_P(CommaDecimalLocale, GivesTheSameResultsAsTheCLocale) {
    const Results expected = Collect();

    const ScopedLocale locale(GetParam());
    if (!locale.active())
        GTEST_SKIP() << "locale " << GetParam()
                     << " is not installed (scripts/setup.sh generates it)";
    // The locale is really in force for both libraries: 7.1 is written 7,1.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 7.1);
    ASSERT_STREQ(buffer, "7,1");
    std::ostringstream stream;
    stream << 7.1;
    ASSERT_EQ(stream.str(), "7,1");

    const Results actual = Collect();
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        EXPECT_EQ(actual.outcomes[i], expected.outcomes[i]) << "text \"" << kTexts[i] << "\"";
        EXPECT_EQ(actual.values[i], expected.values[i]) << "text \"" << kTexts[i] << "\"";
    }
    EXPECT_EQ(actual.formatted, expected.formatted);
    EXPECT_EQ(actual.tsv, expected.tsv);
    EXPECT_EQ(actual.json, expected.json);
    EXPECT_EQ(actual.blocks, expected.blocks);
}

TEST_P(CommaDecimalLocale, ReadsTheCommaAsNoPartOfANumber) {
    const ScopedLocale locale(GetParam());
    if (!locale.active())
        GTEST_SKIP() << "locale " << GetParam()
                     << " is not installed (scripts/setup.sh generates it)";
    // The locale's own decimal separator gives no number, and "." still does.
    EXPECT_EQ(ParseFrequency("7,1"), Extended{0});
    EXPECT_EQ(ParseFrequency("7.1"), Ext(7.1L));
    EXPECT_EQ(FormatFixed(Ext(7.1L), 3), "7.100");
    EXPECT_EQ(DescribeOutcome("7,100"), "none");
}

INSTANTIATE_TEST_SUITE_P(French, CommaDecimalLocale, testing::Values("fr_FR.UTF-8"));
INSTANTIATE_TEST_SUITE_P(German, CommaDecimalLocale, testing::Values("de_DE.UTF-8"));

}  // namespace
}  // namespace vantor
