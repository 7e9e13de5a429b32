#include "cli_messages.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

using design::NecRuleBreach;
using design::PairProblem;
using design::PreparedCheck;

// Enough digits to tell a value from its limit in a message.
constexpr int kMessageDigits = 4;
constexpr int kOhmsDigits = 6;

std::string Figure(double value, int digits = kMessageDigits) { return FormatPlain(value, digits); }

bool IsFrench(std::string_view locale) {
    if (!locale.starts_with("fr")) return false;
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

const Message& BreachMessage(NecRuleBreach::Rule rule) {
    using Rule = NecRuleBreach::Rule;
    static const Message kSweep{"sweep: the frequencies must be above zero",
                                "balayage : les frequences doivent etre au-dessus de zero"};
    static const Message kNoSegment{"wire {1}: has no segment", "fil {1} : aucun segment"};
    static const Message kRadius{"wire {1}: the radius must be above zero",
                                 "fil {1} : le rayon doit etre au-dessus de zero"};
    static const Message kTooLong{
        "wire {1}: segments of {2} m are longer than 0.1 wavelength ({3} m) at {4} MHz",
        "fil {1} : segments de {2} m plus longs que 0.1 longueur d'onde ({3} m) a {4} Mhz"};
    static const Message kTooShort{
        "wire {1}: segments of {2} m are shorter than 0.001 wavelength ({3} m) at {4} MHz",
        "fil {1} : segments de {2} m plus courts que 0.001 longueur d'onde ({3} m) a {4} Mhz"};
    static const Message kUnderRadii{
        "wire {1}: segments of {2} m are shorter than 8 wire radii ({3} m)",
        "fil {1} : segments de {2} m plus courts que 8 rayons du fil ({3} m)"};
    static const Message kUnderGround{"wire {1}: does not clear the ground",
                                      "fil {1} : ne passe pas au-dessus du sol"};
    static const Message kFeedNoWire{"feed: no wire has tag {1}",
                                     "alimentation : aucun fil n'a le numero {1}"};
    static const Message kFeedNoSegment{"feed: wire {1} has no segment {2}",
                                        "alimentation : le fil {1} n'a pas de segment {2}"};
    static const Message kLoadNoWire{"load: no wire has tag {1}",
                                     "charge : aucun fil n'a le numero {1}"};
    static const Message kLoadNoSegment{"load: wire {1} has no segment {2}",
                                        "charge : le fil {1} n'a pas de segment {2}"};
    switch (rule) {
        case Rule::kSweepNotAboveZero:
            return kSweep;
        case Rule::kNoSegment:
            return kNoSegment;
        case Rule::kRadiusNotAboveZero:
            return kRadius;
        case Rule::kSegmentTooLong:
            return kTooLong;
        case Rule::kSegmentTooShort:
            return kTooShort;
        case Rule::kSegmentUnderRadii:
            return kUnderRadii;
        case Rule::kUnderGround:
            return kUnderGround;
        case Rule::kFeedOnNoWire:
            return kFeedNoWire;
        case Rule::kFeedOnNoSegment:
            return kFeedNoSegment;
        case Rule::kLoadOnNoWire:
            return kLoadNoWire;
        case Rule::kLoadOnNoSegment:
            return kLoadNoSegment;
    }
    return kSweep;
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
    if ((lc_all && *lc_all) || (lc_messages && *lc_messages) || (lang && *lang))
        return LanguageOfLocale(lc_all, lc_messages, lang);
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH ? Language::kFrench
                                                                    : Language::kEnglish;
#else
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#endif
}

std::string Say(const Message& message, Language language,
                std::initializer_list<std::string> figures) {
    const std::vector<std::string> values(figures);
    const std::string_view pattern =
        language == Language::kFrench ? message.french : message.english;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string_view::npos && close == i + 2 &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < values.size()) text += values[n];
            i = close;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string DescribeBreach(const NecRuleBreach& breach, Language language) {
    using Rule = NecRuleBreach::Rule;
    const std::string tag = std::to_string(breach.wire_tag);
    const Message& message = BreachMessage(breach.rule);
    switch (breach.rule) {
        case Rule::kSegmentTooLong:
        case Rule::kSegmentTooShort:
            return Say(message, language,
                       {tag, Figure(breach.value), Figure(breach.limit), Figure(breach.at_mhz)});
        case Rule::kSegmentUnderRadii:
            return Say(message, language, {tag, Figure(breach.value), Figure(breach.limit)});
        case Rule::kFeedOnNoSegment:
        case Rule::kLoadOnNoSegment:
            return Say(message, language, {tag, Figure(breach.value)});
        default:
            return Say(message, language, {tag});
    }
}

std::string DescribePairProblem(const PairProblem& problem, Language language) {
    using Kind = PairProblem::Kind;
    static const Message kLoad{"the load must be from {1} to {2} ohms",
                               "la charge doit aller de {1} a {2} ohms"};
    static const Message kBalun{
        "the balun ratio N (for N:1) must be above 0 and at most {1}",
        "le rapport N du balun (N:1) doit etre au-dessus de 0 et au plus {1}"};
    static const Message kNeedsBalun{
        "a load of {1} ohms needs its balun: give --balun N for N:1 (the drawing's loads 650, "
        "500 and 390 ohms have 12:1, 9:1 and 6:1)",
        "une charge de {1} ohms demande son balun : donnez --balun N pour N:1 (les charges du "
        "dessin 650, 500 et 390 ohms ont 12:1, 9:1 et 6:1)"};
    switch (problem.kind) {
        case Kind::kLoadOutOfRange:
            return Say(kLoad, language,
                       {Figure(design::kLowestLoadOhms), Figure(design::kHighestLoadOhms)});
        case Kind::kBalunOutOfRange:
            return Say(kBalun, language, {Figure(design::kHighestBalunRatio)});
        case Kind::kLoadNeedsBalun:
            return Say(kNeedsBalun, language, {Figure(problem.value, kOhmsDigits)});
        case Kind::kNone:
            break;
    }
    return {};
}

std::string DescribeRefusal(const PreparedCheck& check, const std::string& shown,
                            Language language) {
    static const Message kOverflow{"{1}: floating-point overflow.",
                                   "{1} : debordement en virgule flottante."};
    static const Message kNoFrequency{"{1} gives no frequency above zero",
                                      "{1} ne donne aucune frequence au-dessus de zero"};
    static const Message kOutOfRange{
        "{1}: the check models lowest frequencies from {2} to {3} MHz only (below, the tall "
        "mast passes 130 m; above, F to 5F holds no whole amateur band)",
        "{1} : la verification modelise les frequences basses de {2} a {3} Mhz seulement (en "
        "dessous, le grand mat depasse 130 m ; au-dessus, F a 5F ne contient plus de bande "
        "amateur entiere)"};
    switch (check.refusal) {
        case PreparedCheck::Refusal::kOverflow:
            return Say(kOverflow, language, {shown});
        case PreparedCheck::Refusal::kNoFrequency:
            return Say(kNoFrequency, language, {shown});
        case PreparedCheck::Refusal::kOutOfRange:
            return Say(
                kOutOfRange, language,
                {shown, Figure(design::kLowestCheckedMhz), Figure(design::kHighestCheckedMhz)});
        case PreparedCheck::Refusal::kBrokenRules:
        case PreparedCheck::Refusal::kNone:
            break;
    }
    return {};
}

std::string DescribeRunError(const design::NecRunError& error, Language language) {
    if (language == Language::kEnglish) return error.what();
    static constexpr Message kNotFound{"", "nec2c est introuvable dans PATH (paquet Debian nec2c)"};
    static constexpr Message kFailed{"", "nec2c a echoue (etat de sortie {1})"};
    static constexpr Message kFailedSaying{"", "nec2c a echoue (etat de sortie {1}) : {2}"};
    static constexpr Message kUnreadable{"", "la sortie de nec2c ne se lit pas comme demande"};
    switch (error.kind()) {
        case design::NecRunError::Kind::kNotFound:
            return Say(kNotFound, language);
        case design::NecRunError::Kind::kFailed:
            return error.detail().empty() ? Say(kFailed, language, {std::to_string(error.status())})
                                          : Say(kFailedSaying, language,
                                                {std::to_string(error.status()), error.detail()});
        case design::NecRunError::Kind::kUnreadable:
            break;
    }
    return Say(kUnreadable, language);
}

}  // namespace vantor::cli
