// Linked into a test program for its locale runs: when VANTOR_TEST_LOCALE
// names a locale, the program takes it, for the C library and as the global
// C++ locale, before main runs. A locale that is not installed skips the run
// (exit 77); one that does not write a decimal comma fails it, since the run
// would prove nothing. Without the variable nothing changes.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>

namespace {

const bool kLocaleTaken = [] {
    const char* wanted = std::getenv("VANTOR_TEST_LOCALE");
    if (wanted == nullptr) return false;
    if (std::setlocale(LC_ALL, wanted) == nullptr) {
        std::printf("SKIPPED: locale \"%s\" is not installed (scripts/setup.sh generates it)\n",
                    wanted);
        std::exit(77);
    }
    std::locale::global(std::locale(wanted));
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::printf("locale \"%s\" writes '%s' as the decimal point, not ','\n", wanted,
                    std::localeconv()->decimal_point);
        std::exit(1);
    }
    std::printf("Running in locale %s (decimal point ',')\n", std::setlocale(LC_ALL, nullptr));
    return true;
}();

}  // namespace
