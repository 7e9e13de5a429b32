#include "reason_texts.h"

#include <QCoreApplication>

#include "design_language.h"
#include "vantor/design/design_check.h"
#include "vantor/design/figures.h"
#include "vantor/plain_number.h"

namespace vantor::design_ui {
namespace {

struct ReasonTexts {
    Q_DECLARE_TR_FUNCTIONS(ReasonTexts)
};

// Lengths and frequencies in the reasons, to four significant digits.
constexpr int kReasonDigits = 4;

QString Plain(double value) { return QString::fromStdString(FormatPlain(value, kReasonDigits)); }

QString Metres(double value) { return ReasonTexts::tr("%1 m").arg(Plain(value)); }

QString Frequency(double mhz) {
    return QString::fromStdString(
        design::FigureText(design::kFrequencyFigure, mhz, ShownLanguage()));
}

}  // namespace

QString RuleBreachText(const design::NecRuleBreach& breach) {
    using Rule = design::NecRuleBreach::Rule;
    const QString wire = QString::number(breach.wire_tag);
    switch (breach.rule) {
        case Rule::kSweepNotAboveZero:
            return ReasonTexts::tr("sweep: the frequencies must be above zero");
        case Rule::kNoSegment:
            return ReasonTexts::tr("wire %1: has no segment").arg(wire);
        case Rule::kRadiusNotAboveZero:
            return ReasonTexts::tr("wire %1: the radius must be above zero").arg(wire);
        case Rule::kSegmentTooLong:
            return ReasonTexts::tr(
                       "wire %1: segments of %2 are longer than 0.1 wavelength (%3) at %4")
                .arg(wire, Metres(breach.value), Metres(breach.limit), Frequency(breach.at_mhz));
        case Rule::kSegmentTooShort:
            return ReasonTexts::tr(
                       "wire %1: segments of %2 are shorter than 0.001 wavelength (%3) at %4")
                .arg(wire, Metres(breach.value), Metres(breach.limit), Frequency(breach.at_mhz));
        case Rule::kSegmentUnderRadii:
            return ReasonTexts::tr("wire %1: segments of %2 are shorter than 8 wire radii (%3)")
                .arg(wire, Metres(breach.value), Metres(breach.limit));
        case Rule::kUnderGround:
            return ReasonTexts::tr("wire %1: does not clear the ground").arg(wire);
        case Rule::kFeedOnNoWire:
            return ReasonTexts::tr("feed: no wire has tag %1").arg(wire);
        case Rule::kFeedOnNoSegment:
            return ReasonTexts::tr("feed: wire %1 has no segment %2")
                .arg(wire, Plain(breach.value));
        case Rule::kLoadOnNoWire:
            return ReasonTexts::tr("load: no wire has tag %1").arg(wire);
        case Rule::kLoadOnNoSegment:
            return ReasonTexts::tr("load: wire %1 has no segment %2")
                .arg(wire, Plain(breach.value));
    }
    return {};
}

QString PairProblemText(const design::PairProblem& problem) {
    using Kind = design::PairProblem::Kind;
    switch (problem.kind) {
        case Kind::kLoadOutOfRange:
            return ReasonTexts::tr("the load must be from %1 to %2 ohms")
                .arg(Plain(design::kLowestLoadOhms), Plain(design::kHighestLoadOhms));
        case Kind::kBalunOutOfRange:
            return ReasonTexts::tr("the balun ratio N (for N:1) must be above 0 and at most %1")
                .arg(Plain(design::kHighestBalunRatio));
        case Kind::kLoadNeedsBalun:
            return ReasonTexts::tr(
                       "a load of %1 ohms needs its balun (the drawing's loads 650, 500 and 390 "
                       "ohms have 12:1, 9:1 and 6:1)")
                .arg(Plain(problem.value));
        case Kind::kNone:
            break;
    }
    return {};
}

QString OutOfRangeText(double lowest_mhz) {
    return ReasonTexts::tr("%1 is outside the lowest frequencies the check models, %2 to %3.")
        .arg(Frequency(lowest_mhz), Frequency(design::kLowestCheckedMhz),
             Frequency(design::kHighestCheckedMhz));
}

QString RunErrorText(const design::NecRunError& error) {
    switch (error.kind()) {
        case design::NecRunError::Kind::kNotFound:
            return ReasonTexts::tr("nec2c was not found in PATH (Debian package nec2c)");
        case design::NecRunError::Kind::kFailed:
            return error.detail().empty()
                       ? ReasonTexts::tr("nec2c failed (exit status %1)").arg(error.status())
                       : ReasonTexts::tr("nec2c failed (exit status %1): %2")
                             .arg(error.status())
                             .arg(QString::fromLocal8Bit(error.detail()));
        case design::NecRunError::Kind::kUnreadable:
            break;
    }
    return ReasonTexts::tr("nec2c's listing does not read as asked");
}

}  // namespace vantor::design_ui
