/*
 * Chooses French or English for the messages. UserLanguage collects three environment variables
 * and LanguageOfLocale lets the first non-empty one decide, even when it names neither language;
 * on Windows the interface language decides if none is set.
 */
#include "cli_messages.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vantor::cli {
namespace {

bool IsFrench(std::string_view locale) {
    if (!locale.starts_with("fr")) return false;
    // The third character keeps out longer codes: "fr_CA" passes, "fry_NL" does not. The size test
    // comes first so that locale[2] is not read when the text is just "fr".
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

}  // namespace

Language LanguageOfLocale(const char* lc_all, const char* lc_messages, const char* lang) {
    for (const char* value : {lc_all, lc_messages, lang})
        if (value != nullptr && *value != '\0')
            return IsFrench(value) ? Language::kFrench : Language::kEnglish;
    return Language::kEnglish;
}

Language UserLanguage() {
#ifdef _WIN32
    // Windows keeps no locale in the environment unless a POSIX shell set one.
    const char* lc_all = std::getenv("LC_ALL");
    const char* lc_messages = std::getenv("LC_MESSAGES");
    const char* lang = std::getenv("LANG");
    // A single non-empty variable is enough to leave the Windows setting unread.
    if ((lc_all && *lc_all) || (lc_messages && *lc_messages) || (lang && *lang))
        return LanguageOfLocale(lc_all, lc_messages, lang);
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH ? Language::kFrench
                                                                    : Language::kEnglish;
#else
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#endif
}

}  // namespace vantor::cli
