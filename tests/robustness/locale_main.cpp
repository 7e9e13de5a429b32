// Test main for the locale runs: the program takes the locale that LC_ALL
// names, for the C library and as the global C++ locale, before any test
// runs. A locale that is not installed skips the run (exit 77); one that
// does not write a decimal comma fails it, since the run would prove
// nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>

int main(int argc, char** argv) {
    const char* wanted = std::getenv("LC_ALL");
    if (wanted == nullptr || std::setlocale(LC_ALL, "") == nullptr) {
        std::printf("SKIPPED: locale \"%s\" is not installed (scripts/setup.sh generates it)\n",
                    wanted == nullptr ? "" : wanted);
        return 77;
    }
    std::locale::global(std::locale(""));
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::printf("locale \"%s\" writes '%s' as the decimal point, not ','\n", wanted,
                    std::localeconv()->decimal_point);
        return 1;
    }
    std::printf("Running in locale %s (decimal point ',')\n", std::setlocale(LC_ALL, nullptr));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
