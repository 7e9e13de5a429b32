// Why the design check gives no figures, worded once in English and in
// French (without accents) for every front end: a refused text, a broken
// NEC-2 rule, a refused load and balun, a number that does not read, nec2c's
// failure. The figures come from the reason itself and from the tables
// (kLoadChoices, the check's range), never written by hand.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "vantor/design/design_check.h"
#include "vantor/design/figures.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/nec_checks.h"
#include "vantor/design/solver.h"

namespace vantor::design {

// A number of a check's request that does not read (ReadTypedNumber), or
// reads outside what it may be.
struct NumberProblem {
    enum class Field {
        kLoad,   // the load in ohms
        kBalun,  // the ratio N of an N:1 balun
        kPower,  // the transmitter's power in watts, above zero
    };
    Field field;

    friend bool operator==(const NumberProblem&, const NumberProblem&) = default;
};

// Why a check's request gives no figures: the first thing refused, in the
// order they are read (the numbers, the load and balun, the model).
struct CheckRefusal {
    enum class Kind {
        kNone,
        kNumber,  // see `number`
        kPair,    // see `pair`
        kModel,   // see the PreparedCheck's refusal
    };
    Kind kind = Kind::kNone;
    NumberProblem number{NumberProblem::Field::kLoad};
    PairProblem pair{};

    friend bool operator==(const CheckRefusal&, const CheckRefusal&) = default;
};

// Every value of the reasons' kinds, for those who word them all.
inline constexpr std::array kAllRefusals{
    PreparedCheck::Refusal::kOverflow, PreparedCheck::Refusal::kNoFrequency,
    PreparedCheck::Refusal::kOutOfRange, PreparedCheck::Refusal::kBrokenRules};
inline constexpr std::array kAllRules{
    NecRuleBreach::Rule::kSweepNotAboveZero,  NecRuleBreach::Rule::kNoSegment,
    NecRuleBreach::Rule::kRadiusNotAboveZero, NecRuleBreach::Rule::kSegmentTooLong,
    NecRuleBreach::Rule::kSegmentTooShort,    NecRuleBreach::Rule::kSegmentUnderRadii,
    NecRuleBreach::Rule::kUnderGround,        NecRuleBreach::Rule::kFeedOnNoWire,
    NecRuleBreach::Rule::kFeedOnNoSegment,    NecRuleBreach::Rule::kLoadOnNoWire,
    NecRuleBreach::Rule::kLoadOnNoSegment};
inline constexpr std::array kAllPairProblems{PairProblem::Kind::kLoadOutOfRange,
                                             PairProblem::Kind::kBalunOutOfRange,
                                             PairProblem::Kind::kLoadNeedsBalun};
inline constexpr std::array kAllRunErrors{NecRunError::Kind::kNotFound, NecRunError::Kind::kFailed,
                                          NecRunError::Kind::kUnreadable};
inline constexpr std::array kAllNumberFields{
    NumberProblem::Field::kLoad, NumberProblem::Field::kBalun, NumberProblem::Field::kPower};

// One broken NEC-2 rule in a line, lengths and frequencies to 4 digits:
//   {kSegmentUnderRadii, 1, 0.005, 0.008} ->
//   "wire 1: segments of 0.005 m are shorter than 8 wire radii (0.008 m)"
//   (French) "fil 1 : segments de 0.005 m plus courts que 8 rayons du fil (0.008 m)"
std::string DescribeBreach(const NecRuleBreach& breach, Language language);

// The same after what it means for the model:
//   "the NEC-2 model breaks a rule: wire 1: ..."
std::string DescribeBrokenRule(const NecRuleBreach& breach, Language language);

// Why a check was refused; `typed` is the text it was refused for, quoted
// in the reason. For kBrokenRules the first broken rule (DescribeBrokenRule);
// empty for kNone.
//   (kOverflow, "1e400") -> "'1e400': floating-point overflow."
//   (kNoFrequency, "7,1") -> "'7,1' gives no frequency above zero"
std::string DescribeRefusal(const PreparedCheck& check, std::string_view typed, Language language);

// How a front end asks for a balun, in kLoadNeedsBalun's reason: the window
// has a field for it, the command lines an option.
enum class BalunAdvice { kNone, kBalunOption };

// Why a load and balun cannot be used; empty for kNone:
//   {kLoadOutOfRange, 40} -> "the load must be from 50 to 5000 ohms"
//   {kLoadNeedsBalun, 850}, kBalunOption -> "a load of 850 ohms needs its balun: give --balun N
//   for N:1 (the drawing's loads 650, 500 and 390 ohms have 12:1, 9:1 and 6:1)"
std::string DescribePairProblem(const PairProblem& problem, Language language,
                                BalunAdvice advice = BalunAdvice::kNone);

// Why a number of the request is refused:
//   kPower -> "the transmitter's power must be a number of watts above zero"
std::string DescribeNumberProblem(const NumberProblem& problem, Language language);

// Why nec2c gave no result, from its kind, status and detail; in English
// as the runner's own message says it:
//   (kFailed, 1, "SEGMENT DATA ERROR") -> "nec2c failed (exit status 1): SEGMENT DATA ERROR"
//   (French) "nec2c a echoue (etat de sortie 1) : SEGMENT DATA ERROR"
std::string DescribeRunError(const NecRunError& error, Language language);

// Any of the above for a request's refusal: `check` is the model prepared
// for the text `typed` (for kModel).
std::string DescribeCheckRefusal(const CheckRefusal& refusal, const PreparedCheck& check,
                                 std::string_view typed, Language language,
                                 BalunAdvice advice = BalunAdvice::kNone);

}  // namespace vantor::design
