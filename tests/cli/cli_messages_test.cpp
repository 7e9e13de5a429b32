/*
 * Checks how the language of messages is chosen from three locale strings, passed as arguments so
 * the real environment plays no part. A single table drives the test, and a failing row prints its
 * three values.
 */
#include "cli_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace vantor::cli {
namespace {

TEST(LanguageOfLocale, TakesTheFirstSetVariableAsGettextDoes) {
    struct Row {
        const char *lc_all, *lc_messages, *lang;
        Language expected;
    };
    // Null and empty both count as unset, while "C" is a set value that gives English even before
    // a French LANG. The code must be exactly "fr", so "fra" fails.
    const Row rows[] = {
        {nullptr, nullptr, nullptr, Language::kEnglish},
        {nullptr, nullptr, "fr_FR.UTF-8", Language::kFrench},
        {"", "", "fr_BE", Language::kFrench},
        {"", "", "fr", Language::kFrench},
        {"", "", "fr.UTF-8", Language::kFrench},
        {"", "", "fr@euro", Language::kFrench},
        {"C", "", "fr_FR.UTF-8", Language::kEnglish},
        {"", "fr_CA.UTF-8", "en_GB.UTF-8", Language::kFrench},
        {"", "C.UTF-8", "fr_FR.UTF-8", Language::kEnglish},
        {"fr_CH", "C", "C", Language::kFrench},
        {"", "", "fra", Language::kEnglish},
        {"", "", "frisian", Language::kEnglish},
        {"", "", "de_DE.UTF-8", Language::kEnglish},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LanguageOfLocale(row.lc_all, row.lc_messages, row.lang), row.expected)
            << (row.lc_all ? row.lc_all : "-") << " " << (row.lc_messages ? row.lc_messages : "-")
            << " " << (row.lang ? row.lang : "-");
}

}  // namespace
}  // namespace vantor::cli
