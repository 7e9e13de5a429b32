/*
 * Checks the sentences that explain why a design check was refused or failed, in English and in
 * French. Each reason is a kind from an enumeration plus a few figures, and the describing
 * functions turn it into text without running the solver. One test sweeps the lists of kinds in
 * both languages for well-formed text, the next ones pin exact wordings and number formats, and
 * the last holds the English table to the messages that the run errors carry themselves. A changed
 * wording has to be changed here too.
 */
#include "vantor/design/reasons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::design {
namespace {

using Rule = NecRuleBreach::Rule;

constexpr Language kLanguages[] = {Language::kEnglish, Language::kFrench};

// Worded: not empty, every place filled, and plain ASCII (the French
// without accents).
void ExpectWorded(const std::string& text, const std::string& what) {
    EXPECT_FALSE(text.empty()) << what;
    // A brace left in the text means a place of the template that got no value.
    EXPECT_EQ(text.find('{'), std::string::npos) << what << ": " << text;
    EXPECT_EQ(text.find('}'), std::string::npos) << what << ": " << text;
    // Control characters fail too, so a reason is a single line. A byte of an accented UTF-8
    // letter fails whether char is signed (below the space) or unsigned (above the tilde).
    for (const char c : text) EXPECT_TRUE(c >= ' ' && c <= '~') << what << ": " << text;
}

// Tells in a failure which case of the loops it was, such as "fr rule 3"; the number is the
// enumerator's value.
std::string Name(Language language, const char* kind, int value) {
    return std::string(language == Language::kFrench ? "fr " : "en ") + kind + " " +
           std::to_string(value);
}

TEST(Reasons, WordEveryKindInBothLanguages) {
    for (const Language language : kLanguages) {
        // The sweep reaches only what the kAll lists hold: a new enumerator is tested once it is
        // added to its list.
        for (const PreparedCheck::Refusal refusal : kAllRefusals) {
            PreparedCheck check;
            check.refusal = refusal;
            // Set for every refusal, so that one which quotes a broken rule has a rule to quote.
            check.broken_rules = {{NecRuleBreach::Rule::kNoSegment, 2}};
            ExpectWorded(DescribeRefusal(check, "7,1", language),
                         Name(language, "refusal", int(refusal)));
        }
        for (const NecRuleBreach::Rule rule : kAllRules) {
            // All the figures are given whatever the rule, so that no template lacks a value.
            const NecRuleBreach breach{rule, 1, 0.005, 0.008, 7.1};
            ExpectWorded(DescribeBrokenRule(breach, language), Name(language, "rule", int(rule)));
        }
        for (const PairProblem::Kind kind : kAllPairProblems) {
            for (const BalunAdvice advice : {BalunAdvice::kNone, BalunAdvice::kBalunOption})
                ExpectWorded(DescribePairProblem({kind, 850}, language, advice),
                             Name(language, "pair", int(kind)));
        }
        for (const NecRunError::Kind kind : kAllRunErrors) {
            // A run error reads differently with and without a detail: the detail follows a colon,
            // and without one the sentence ends at the exit status.
            for (const std::string detail : {"", "SEGMENT DATA ERROR"})
                ExpectWorded(DescribeRunError(NecRunError(kind, "what", 3, detail), language),
                             Name(language, "run error", int(kind)));
        }
        for (const NumberProblem::Field field : kAllNumberFields)
            ExpectWorded(DescribeNumberProblem({field}, language),
                         Name(language, "number", int(field)));
    }
}

// The English lines are those vantor-cli has always written.
TEST(DescribeBreach, WordsEachRuleWithItsFigures) {
    // The breach's numbers are, in order, the wire, the segment length or segment number, the
    // limit, and the frequency in MHz. A rule that needs fewer leaves the last ones out.
    struct Row {
        NecRuleBreach breach;
        const char* english;
        const char* french;
    };
    // Figures are printed to four significant digits without trailing zeros: 0.18737 becomes
    // 0.1874 and 0.0021414 becomes 0.002141, while 0.2 and segment 12 stay as they are. The first
    // limit is a tenth of the wavelength at 160 MHz, 1.8737 m.
    const Row rows[] = {
        {{Rule::kSegmentTooLong, 1, 0.2, 0.18737, 160},
         "wire 1: segments of 0.2 m are longer than 0.1 wavelength (0.1874 m) at 160 MHz",
         "fil 1 : segments de 0.2 m plus longs que 0.1 longueur d'onde (0.1874 m) a 160 MHz"},
        {{Rule::kSegmentTooShort, 1, 0.0019960, 0.0021414, 140},
         "wire 1: segments of 0.001996 m are shorter than 0.001 wavelength (0.002141 m) at 140 "
         "MHz",
         "fil 1 : segments de 0.001996 m plus courts que 0.001 longueur d'onde (0.002141 m) a "
         "140 MHz"},
        {{Rule::kSegmentUnderRadii, 3, 0.0075, 0.008},
         "wire 3: segments of 0.0075 m are shorter than 8 wire radii (0.008 m)",
         "fil 3 : segments de 0.0075 m plus courts que 8 rayons du fil (0.008 m)"},
        {{Rule::kUnderGround, 1},
         "wire 1: does not clear the ground",
         "fil 1 : ne passe pas au-dessus du sol"},
        {{Rule::kNoSegment, 2}, "wire 2: has no segment", "fil 2 : aucun segment"},
        {{Rule::kRadiusNotAboveZero, 1},
         "wire 1: the radius must be above zero",
         "fil 1 : le rayon doit etre au-dessus de zero"},
        {{Rule::kFeedOnNoSegment, 1, 12},
         "feed: wire 1 has no segment 12",
         "alimentation : le fil 1 n'a pas de segment 12"},
        {{Rule::kFeedOnNoWire, 7},
         "feed: no wire has tag 7",
         "alimentation : aucun fil n'a le numero 7"},
        {{Rule::kLoadOnNoSegment, 1, 0},
         "load: wire 1 has no segment 0",
         "charge : le fil 1 n'a pas de segment 0"},
        {{Rule::kLoadOnNoWire, 2}, "load: no wire has tag 2", "charge : aucun fil n'a le numero 2"},
        {{Rule::kSweepNotAboveZero},
         "sweep: the frequencies must be above zero",
         "balayage : les frequences doivent etre au-dessus de zero"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DescribeBreach(row.breach, Language::kEnglish), row.english);
        EXPECT_EQ(DescribeBreach(row.breach, Language::kFrench), row.french);
    }
}

TEST(DescribePairProblem, WordsEachProblemWithItsFigures) {
    using Kind = PairProblem::Kind;
    struct Row {
        PairProblem problem;
        const char* english;
        const char* french;
    };
    // Only the missing balun's sentence quotes the offending value (849.5); the two range
    // sentences state the limits and leave out the 40 and the 0. The hint to give --balun N comes
    // from the advice kBalunOption.
    const Row rows[] = {
        {{Kind::kLoadOutOfRange, 40},
         "the load must be from 50 to 5000 ohms",
         "la charge doit aller de 50 a 5000 ohms"},
        {{Kind::kBalunOutOfRange, 0},
         "the balun ratio N (for N:1) must be above 0 and at most 1000",
         "le rapport N du balun (N:1) doit etre au-dessus de 0 et au plus 1000"},
        {{Kind::kLoadNeedsBalun, 849.5},
         "a load of 849.5 ohms needs its balun: give --balun N for N:1 (the drawing's loads 650, "
         "500 and 390 ohms have 12:1, 9:1 and 6:1)",
         "une charge de 849.5 ohms demande son balun : donnez --balun N pour N:1 (les charges du "
         "dessin 650, 500 et 390 ohms ont 12:1, 9:1 et 6:1)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DescribePairProblem(row.problem, Language::kEnglish, BalunAdvice::kBalunOption),
                  row.english);
        EXPECT_EQ(DescribePairProblem(row.problem, Language::kFrench, BalunAdvice::kBalunOption),
                  row.french);
    }
}

// The reasons' own figures and those of the tables, in either language.
TEST(Reasons, FillInTheirFiguresAndTheTables) {
    struct Row {
        std::string text;
        const char* expected;
    };
    // The limit is printed as the breach gives it, not worked out again: 0.5 m stands here
    // although a tenth of the wavelength at 28.04 MHz is about 1.07 m. The pair problem is
    // described without an advice argument, and its sentence has no --balun hint. The failed run
    // has an empty message, so its French must come from the kind and the status 139; the error
    // built from a message alone gives that message back unchanged.
    const Row rows[] = {
        {DescribeBrokenRule({NecRuleBreach::Rule::kSegmentTooLong, 3, 1.23456, 0.5, 28.04},
                            Language::kEnglish),
         "the NEC-2 model breaks a rule: wire 3: segments of 1.235 m are longer than 0.1 "
         "wavelength (0.5 m) at 28.04 MHz"},
        {DescribePairProblem({PairProblem::Kind::kLoadNeedsBalun, 850}, Language::kFrench),
         "une charge de 850 ohms demande son balun (les charges du dessin 650, 500 et 390 ohms "
         "ont 12:1, 9:1 et 6:1)"},
        {DescribeRunError(NecRunError(NecRunError::Kind::kFailed, "", 139, ""), Language::kFrench),
         "nec2c a echoue (etat de sortie 139)"},
        {DescribeRunError(NecRunError("nec2c listed 3 of the 4 frequencies"), Language::kEnglish),
         "nec2c listed 3 of the 4 frequencies"},
        {DescribeCheckRefusal(
             {.kind = CheckRefusal::Kind::kNumber, .number = {NumberProblem::Field::kPower}}, {},
             "", Language::kEnglish),
         "the transmitter's power must be a number of watts above zero"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.text, row.expected);

    // The frequency is quoted as the text it was typed in, so the check itself needs only its
    // refusal set. The limits 0.4 and 144 MHz are part of the expected sentence, so a change of
    // the accepted range shows up here.
    PreparedCheck below;
    below.refusal = PreparedCheck::Refusal::kOutOfRange;
    EXPECT_EQ(DescribeRefusal(below, "0.001", Language::kEnglish),
              "'0.001': the check models lowest frequencies from 0.4 to 144 MHz only (below, the "
              "tall mast passes 130 m; above, F to 5F holds no whole amateur band)");
}

// The runner's own message and the table's English say the same.
TEST(Reasons, SayInEnglishWhatTheRunnerSays) {
    // Each error carries its finished message next to the kind, status and detail from which the
    // description is built. The two failed runs cover both forms, with a detail and without.
    const NecRunError errors[] = {
        {NecRunError::Kind::kNotFound, kSolverMissing.english, 0, ""},
        {NecRunError::Kind::kFailed, "nec2c failed (exit status 3): SEGMENT DATA ERROR", 3,
         "SEGMENT DATA ERROR"},
        {NecRunError::Kind::kFailed, "nec2c failed (exit status 1)", 1, ""},
    };
    // what() is the message as given above; the description must match it to the letter, or the
    // same failure would read differently depending on which of the two is shown.
    for (const NecRunError& error : errors)
        EXPECT_EQ(DescribeRunError(error, Language::kEnglish), error.what());
}

}  // namespace
}  // namespace vantor::design
