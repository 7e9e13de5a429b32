// The words of vantor-cli's design check in English and in French (without
// accents, as the calculator's window writes), in one table, and the user's
// language read from the environment. The calculator's own texts and the data
// files (CSV, Touchstone, JSON, TSV) are not worded here: they stay as they are.
#pragma once

#include <initializer_list>
#include <string>

#include "vantor/design/design_check.h"
#include "vantor/design/figures.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/nec_checks.h"

namespace vantor::cli {

using design::Language;

// A message with its places {1}, {2}... for the figures, in both languages.
struct Message {
    const char* english;
    const char* french;
};

// The user's language as gettext picks it: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty; French when it is "fr" or starts with
// "fr_", "fr." or "fr@", English otherwise (and when none is set).
//   ("", "", "fr_FR.UTF-8") -> kFrench     ("C", "", "fr_FR.UTF-8") -> kEnglish
//   ("", "fr_CA", "en_GB") -> kFrench       (null, null, null) -> kEnglish
Language LanguageOfLocale(const char* lc_all, const char* lc_messages, const char* lang);

// The user's language from this process's environment; on Windows, from the
// user's interface language.
Language UserLanguage();

// The message in `language`, each {n} replaced by the n-th figure.
//   ({"{1} of {2}", "{1} sur {2}"}, kFrench, {"3", "4"}) -> "3 sur 4"
std::string Say(const Message& message, Language language,
                std::initializer_list<std::string> figures = {});

// One broken NEC-2 rule in a line:
//   {kSegmentUnderRadii, 1, 0.005, 0.008} ->
//   "wire 1: segments of 0.005 m are shorter than 8 wire radii (0.008 m)"
//   (French) "fil 1 : segments de 0.005 m plus courts que 8 rayons du fil (0.008 m)"
std::string DescribeBreach(const design::NecRuleBreach& breach, Language language);

// Why a load and balun cannot be used:
//   {kLoadOutOfRange, 40} -> "the load must be from 50 to 5000 ohms"
std::string DescribePairProblem(const design::PairProblem& problem, Language language);

// Why a check was refused (not kNone, not kBrokenRules: those have their
// own lines). `shown` is the typed text, quoted.
//   (kOverflow, "'1e400'") -> "'1e400': floating-point overflow."
std::string DescribeRefusal(const design::PreparedCheck& check, const std::string& shown,
                            Language language);

}  // namespace vantor::cli
