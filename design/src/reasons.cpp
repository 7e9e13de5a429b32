/*
 * Turns the checks' refusals and the solver's failures, which arrive as an enum kind with a few
 * figures, into one sentence in the reader's language. A describing function picks a Message, an
 * English and French pair, by the kind, formats the figures as text and hands both to Word, which
 * fills the numbered places through Say. DescribeCheckRefusal is the widest entry: it passes a
 * refusal on to the number, pair or model function, and a broken model rule goes down through
 * DescribeBrokenRule to DescribeBreach. A kind that means no problem gives an empty string.
 */
#include "vantor/design/reasons.h"

#include <vector>

#include "vantor/design/wording.h"
#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

using Rule = NecRuleBreach::Rule;

// Enough digits to tell a value from its limit in a reason.
constexpr int kReasonDigits = 4;
// For the load repeated in kNeedsBalun, which gets two more digits than the default that limits
// and lengths use.
constexpr int kOhmsDigits = 6;

std::string Plain(double value, int digits = kReasonDigits) { return FormatPlain(value, digits); }

// A place left without its figure stays as written ("{3}"), where a test
// sees it, instead of vanishing from the reason.
std::string Word(const Message& message, Language language, std::vector<std::string> figures = {}) {
    // Places count from 1, so two figures are followed by "{3}" to "{9}", and each missing place
    // is replaced by its own text. Nine is the highest place covered; a message with a "{10}"
    // would need this bound raised. The list is a copy, so the caller's figures are not touched.
    for (std::size_t place = figures.size() + 1; place <= 9; ++place)
        figures.push_back("{" + std::to_string(place) + "}");
    return Say(message, language, figures);
}

// "650, 500 and 390" from the items, in `language`.
std::string ListOf(const std::vector<std::string>& items, Language language) {
    static constexpr Message kAnd{" and ", " et "};
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes in before the item. With three items, the second gets ", " and the
        // third, being last, gets " and "; two items are joined by " and " alone, one stands bare
        // and an empty list gives "".
        if (i > 0) list += i + 1 == items.size() ? Say(kAnd, language) : std::string(", ");
        list += items[i];
    }
    return list;
}

// The drawing's loads and their baluns: "650, 500 and 390", "12:1, 9:1 and 6:1".
std::string DrawingLoads(Language language) {
    std::vector<std::string> loads;
    // std::to_string writes "650" because the load is a whole number; a double would come out as
    // "650.000000".
    for (const LoadChoice& choice : kLoadChoices) loads.push_back(std::to_string(choice.load_ohms));
    return ListOf(loads, language);
}

// Walks kLoadChoices in the same order as DrawingLoads, because the balun reason sets the two
// lists side by side and the reader pairs them by position: 650 with 12:1, 500 with 9:1.
std::string DrawingBaluns(Language language) {
    std::vector<std::string> baluns;
    for (const LoadChoice& choice : kLoadChoices)
        baluns.push_back(std::to_string(choice.balun_ratio) + ":1");
    return ListOf(baluns, language);
}

// Gives the text alone; DescribeBreach supplies the figures. The two must agree on the places: {1}
// is the wire's tag, {2} the value found, {3} the limit and {4} the frequency. The messages are
// static because a reference to one is returned.
const Message& BreachMessage(Rule rule) {
    static constexpr Message kSweep{"sweep: the frequencies must be above zero",
                                    "balayage : les frequences doivent etre au-dessus de zero"};
    static constexpr Message kNoSegment{"wire {1}: has no segment", "fil {1} : aucun segment"};
    static constexpr Message kRadius{"wire {1}: the radius must be above zero",
                                     "fil {1} : le rayon doit etre au-dessus de zero"};
    // The factor is written into the text while {3} carries the length it comes to, about 3 m at
    // 10 MHz, where a wavelength is about 30 m. A change of factor in the rule therefore has to be
    // made here too, in both languages.
    static constexpr Message kTooLong{
        "wire {1}: segments of {2} m are longer than 0.1 wavelength ({3} m) at {4} MHz",
        "fil {1} : segments de {2} m plus longs que 0.1 longueur d'onde ({3} m) a {4} MHz"};
    static constexpr Message kTooShort{
        "wire {1}: segments of {2} m are shorter than 0.001 wavelength ({3} m) at {4} MHz",
        "fil {1} : segments de {2} m plus courts que 0.001 longueur d'onde ({3} m) a {4} MHz"};
    static constexpr Message kUnderRadii{
        "wire {1}: segments of {2} m are shorter than 8 wire radii ({3} m)",
        "fil {1} : segments de {2} m plus courts que 8 rayons du fil ({3} m)"};
    static constexpr Message kUnderGround{"wire {1}: does not clear the ground",
                                          "fil {1} : ne passe pas au-dessus du sol"};
    static constexpr Message kFeedNoWire{"feed: no wire has tag {1}",
                                         "alimentation : aucun fil n'a le numero {1}"};
    static constexpr Message kFeedNoSegment{"feed: wire {1} has no segment {2}",
                                            "alimentation : le fil {1} n'a pas de segment {2}"};
    static constexpr Message kLoadNoWire{"load: no wire has tag {1}",
                                         "charge : aucun fil n'a le numero {1}"};
    static constexpr Message kLoadNoSegment{"load: wire {1} has no segment {2}",
                                            "charge : le fil {1} n'a pas de segment {2}"};
    // Without a default, a compiler can warn when a new rule has no message here.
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
    // Reached only by a value outside the cases above; a reference has to be returned even then.
    return kSweep;
}

}  // namespace

// The cases are grouped by how many figures the rule's message has. A rule whose message gains a
// place must move to a case that fills it, or the reason will show "{2}" as written.
std::string DescribeBreach(const NecRuleBreach& breach, Language language) {
    const std::string tag = std::to_string(breach.wire_tag);
    const Message& message = BreachMessage(breach.rule);
    switch (breach.rule) {
        case Rule::kSegmentTooLong:
        case Rule::kSegmentTooShort:
            return Word(message, language,
                        {tag, Plain(breach.value), Plain(breach.limit), Plain(breach.at_mhz)});
        case Rule::kSegmentUnderRadii:
            return Word(message, language, {tag, Plain(breach.value), Plain(breach.limit)});
        // For these two rules the value is the number of the segment asked for, not a length, and
        // there is no limit to quote.
        case Rule::kFeedOnNoSegment:
        case Rule::kLoadOnNoSegment:
            return Word(message, language, {tag, Plain(breach.value)});
        // These messages have at most {1}. The sweep's has no place at all, so its tag goes
        // unused.
        default:
            return Word(message, language, {tag});
    }
}

std::string DescribeBrokenRule(const NecRuleBreach& breach, Language language) {
    static constexpr Message kBreaks{"the NEC-2 model breaks a rule: {1}",
                                     "le modele NEC-2 enfreint une regle : {1}"};
    // The breach is already a finished sentence in the same language when it becomes figure {1}.
    return Word(kBreaks, language, {DescribeBreach(breach, language)});
}

// The text as typed is quoted back for the first three refusals; a broken rule is described from
// the check alone.
std::string DescribeRefusal(const PreparedCheck& check, std::string_view typed, Language language) {
    static constexpr Message kOverflow{"'{1}': floating-point overflow.",
                                       "'{1}' : debordement en virgule flottante."};
    static constexpr Message kNoFrequency{"'{1}' gives no frequency above zero",
                                          "'{1}' ne donne aucune frequence au-dessus de zero"};
    // The two limits come from constants, but the grounds in brackets, 130 m and the amateur
    // bands, are fixed text that must be looked at again when a limit moves.
    static constexpr Message kOutOfRange{
        "'{1}': the check models lowest frequencies from {2} to {3} MHz only (below, the tall "
        "mast passes 130 m; above, F to 5F holds no whole amateur band)",
        "'{1}' : la verification modelise les frequences basses de {2} a {3} MHz seulement (en "
        "dessous, le grand mat depasse 130 m ; au-dessus, F a 5F ne contient plus de bande "
        "amateur entiere)"};
    const std::string shown(typed);
    switch (check.refusal) {
        case PreparedCheck::Refusal::kOverflow:
            return Word(kOverflow, language, {shown});
        case PreparedCheck::Refusal::kNoFrequency:
            return Word(kNoFrequency, language, {shown});
        case PreparedCheck::Refusal::kOutOfRange:
            return Word(kOutOfRange, language,
                        {shown, Plain(kLowestCheckedMhz), Plain(kHighestCheckedMhz)});
        case PreparedCheck::Refusal::kBrokenRules:
            // One reason is enough, so the first broken rule stands for the rest. The test comes
            // first because front() on an empty vector is undefined.
            return check.broken_rules.empty()
                       ? std::string()
                       : DescribeBrokenRule(check.broken_rules.front(), language);
        case PreparedCheck::Refusal::kNone:
            break;
    }
    return {};
}

// The advice matters only for a load that lacks its balun; the two range reasons quote the limits
// and leave out the value given.
std::string DescribePairProblem(const PairProblem& problem, Language language, BalunAdvice advice) {
    using Kind = PairProblem::Kind;
    static constexpr Message kLoad{"the load must be from {1} to {2} ohms",
                                   "la charge doit aller de {1} a {2} ohms"};
    static constexpr Message kBalun{
        "the balun ratio N (for N:1) must be above 0 and at most {1}",
        "le rapport N du balun (N:1) doit etre au-dessus de 0 et au plus {1}"};
    // {2}: how to give the balun, when the front end has an option for it.
    static constexpr Message kNeedsBalun{
        "a load of {1} ohms needs its balun{2} (the drawing's loads {3} ohms have {4})",
        "une charge de {1} ohms demande son balun{2} (les charges du dessin {3} ohms ont {4})"};
    static constexpr Message kBalunOption{": give --balun N for N:1",
                                          " : donnez --balun N pour N:1"};
    switch (problem.kind) {
        case Kind::kLoadOutOfRange:
            return Word(kLoad, language, {Plain(kLowestLoadOhms), Plain(kHighestLoadOhms)});
        case Kind::kBalunOutOfRange:
            return Word(kBalun, language, {Plain(kHighestBalunRatio)});
        case Kind::kLoadNeedsBalun:
            // The empty string still counts as figure {2}, so the place vanishes; leaving it out
            // would shift the lists by one. With the option, the text reads "needs its balun: give
            // --balun N for N:1 (the drawing's loads 650, 500 and 390 ohms have 12:1, 9:1 and
            // 6:1)".
            return Word(kNeedsBalun, language,
                        {Plain(problem.value, kOhmsDigits),
                         advice == BalunAdvice::kBalunOption ? Say(kBalunOption, language) : "",
                         DrawingLoads(language), DrawingBaluns(language)});
        case Kind::kNone:
            break;
    }
    return {};
}

// Covers input that gave no usable number, so the sentences have no figures and name only what was
// expected.
std::string DescribeNumberProblem(const NumberProblem& problem, Language language) {
    using Field = NumberProblem::Field;
    static constexpr Message kLoad{"the load must be a number of ohms",
                                   "la charge doit etre un nombre d'ohms"};
    static constexpr Message kBalun{"the balun ratio N (for N:1) must be a number",
                                    "le rapport N du balun (N:1) doit etre un nombre"};
    static constexpr Message kPower{
        "the transmitter's power must be a number of watts above zero",
        "la puissance de l'emetteur doit etre un nombre de watts au-dessus de zero"};
    switch (problem.field) {
        case Field::kLoad:
            return Word(kLoad, language);
        case Field::kBalun:
            return Word(kBalun, language);
        case Field::kPower:
            return Word(kPower, language);
    }
    return {};
}

std::string DescribeRunError(const NecRunError& error, Language language) {
    static constexpr Message kFailed{"nec2c failed (exit status {1})",
                                     "nec2c a echoue (etat de sortie {1})"};
    static constexpr Message kFailedSaying{"nec2c failed (exit status {1}): {2}",
                                           "nec2c a echoue (etat de sortie {1}) : {2}"};
    // The detail, when there is one, says how in English.
    static constexpr Message kUnreadable{"nec2c's listing does not read as asked",
                                         "la sortie de nec2c ne se lit pas comme demande"};
    const std::string status = std::to_string(error.status());
    switch (error.kind()) {
        case NecRunError::Kind::kNotFound:
            return Word(kSolverMissing, language);
        case NecRunError::Kind::kFailed:
            // An empty detail takes the shorter message, which would otherwise end in a bare
            // colon. A detail is inserted as it stands in both languages.
            return error.detail().empty() ? Word(kFailed, language, {status})
                                          : Word(kFailedSaying, language, {status, error.detail()});
        case NecRunError::Kind::kUnreadable:
            break;
    }
    // The detail replaces the whole message for an English reader, being more exact. A French
    // reader gets the general sentence instead, and the detail is dropped.
    if (language == Language::kEnglish && !error.detail().empty()) return error.detail();
    return Word(kUnreadable, language);
}

// The refusal's kind says which of its members to read. For a model refusal the facts are in
// `check`, so it must be the check that was refused, with `typed` the text it came from; the other
// kinds ignore both.
std::string DescribeCheckRefusal(const CheckRefusal& refusal, const PreparedCheck& check,
                                 std::string_view typed, Language language, BalunAdvice advice) {
    switch (refusal.kind) {
        case CheckRefusal::Kind::kNumber:
            return DescribeNumberProblem(refusal.number, language);
        case CheckRefusal::Kind::kPair:
            return DescribePairProblem(refusal.pair, language, advice);
        case CheckRefusal::Kind::kModel:
            return DescribeRefusal(check, typed, language);
        case CheckRefusal::Kind::kNone:
            break;
    }
    return {};
}

}  // namespace vantor::design
