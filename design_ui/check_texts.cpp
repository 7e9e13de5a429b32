/*
 * Words the check's results for the window and the sheet, in the shown language. Figures go
 * through the design library's formats, and the sentences around them are looked up as
 * translations. FigureLines and SheetCheckedLines both take the resistor's watts and volts from
 * RatingText and VoltageText, so the two places cannot state them differently. Nothing is kept
 * between calls.
 */
#include "check_texts.h"

#include <QCoreApplication>

#include "design_language.h"
#include "vantor/design/figures.h"
#include "vantor/design/grounds.h"
#include "vantor/design/load_choices.h"
#include "vantor/overflow.h"

namespace vantor::design_ui {
namespace {

using design::Figure;

// Gives the free functions here a tr() with the translation context "CheckTexts". Translations are
// found by that name, so changing it would detach the existing ones.
struct CheckTexts {
    Q_DECLARE_TR_FUNCTIONS(CheckTexts)
};

// The number and its unit, and the number alone, in the texts' language.
QString Text(const Figure& figure, double value) {
    return QString::fromStdString(design::FigureText(figure, value, ShownLanguage()));
}

QString Number(const Figure& figure, double value) {
    return QString::fromStdString(design::FigureNumber(figure, value, ShownLanguage()));
}

// The description is asked for without a language, unlike the figures above.
QString Pair(const design::LoadAndBalun& pair) {
    return QString::fromStdString(design::DescribeLoadAndBalun(pair));
}

// The resistor's watts per mode at `transmitter_watts`, for the window and
// the sheet alike.
QString RatingText(const design::ShareSummary& shares, double transmitter_watts) {
    // The duty scales the transmitter's power before the resistor's share is applied: for 100 W
    // and a duty of 0.5, ResistorWatts is given 50 W. The share is the largest one, so the result
    // is the rating for the worst frequency.
    const auto rating = [&](double duty) {
        return Number(design::kWattsFigure,
                      design::ResistorWatts(shares.largest, transmitter_watts * duty));
    };
    return CheckTexts::tr(
               "Resistor's power for %1: %2 W continuous carrier, %3 W in CW, %4 W in SSB")
        .arg(Text(design::kWattsFigure, transmitter_watts), rating(design::kContinuousDuty),
             rating(design::kCwDuty), rating(design::kSsbDuty));
}

// The voltage across the pair's load at full power, which every mode
// reaches at key-down or at its envelope's peaks.
QString VoltageText(const design::StudyFigures& figures, double transmitter_watts) {
    // No duty factor here: the voltage follows the peak power, not the average, so a mode with a
    // low duty stresses the resistor just as much. By Ohm's law, 60 W in 600 ohms is about 190 V
    // RMS, or 268 V peak.
    const design::ResistorVolts volts = design::ResistorVoltage(
        design::ResistorWatts(figures.shares.largest, transmitter_watts), figures.pair.load_ohms);
    return CheckTexts::tr("Voltage across its %1 ohms at %2, in every mode: %3 V RMS, %4 V peak")
        .arg(QString::number(figures.pair.load_ohms), Text(design::kWattsFigure, transmitter_watts),
             Number(design::kVoltsFigure, volts.rms), Number(design::kVoltsFigure, volts.peak));
}

}  // namespace

QString SolverMissingText() {
    return CheckTexts::tr(
        "The NEC-2 solver nec2c is not found. Install it, then check again: sudo apt install "
        "nec2c");
}

// The count goes in first and fills %1; it is all digits, so the second call finds only %2 and %3
// left. The upper end uses kRangeFactor, as FrequenciesToSolve does, so the text names the range
// whose bands are solved.
QString RunningText(int frequencies, double lowest_mhz) {
    return CheckTexts::tr("NEC-2 solving %1 frequencies, from %2 to %3...")
        .arg(frequencies)
        .arg(Number(design::kFrequencyFigure, lowest_mhz),
             Text(design::kFrequencyFigure, kRangeFactor * lowest_mhz));
}

// An unknown key gives an empty string, and the sentences that include the name are then written
// with that place blank.
QString GroundName(std::string_view ground_key) {
    const std::optional<design::GroundChoice> ground = design::FindGroundChoice(ground_key);
    if (!ground) return QString();
    return QString::fromStdString(design::GroundName(*ground, ShownLanguage()));
}

QString DoneText(double lowest_mhz, std::string_view ground_key) {
    return CheckTexts::tr("Check done for %1 (nec2c, %2).", "%2: the ground")
        .arg(Text(design::kFrequencyFigure, lowest_mhz), GroundName(ground_key));
}

// The lines are meant for rich text: the first is bold, and its pair is escaped so that its own
// characters are not read as tags. The summary and the shares arrive already computed; only the
// watts and volts are worked out here, from transmitter_watts. Without a best pair its line is
// left out, so the number of lines varies and a caller should not rely on a fixed count.
QStringList FigureLines(const design::StudyFigures& figures, double transmitter_watts,
                        const std::optional<design::PairFigures>& best) {
    const design::VswrSummary& summary = figures.curve.summary;
    const design::ShareSummary& shares = figures.shares;
    QStringList lines;
    lines << QStringLiteral("<b>%1</b>").arg(Pair(figures.pair).toHtmlEscaped());
    lines << CheckTexts::tr("Largest VSWR: %1; under 2:1 over %2 of the range, under 3:1 over %3")
                 .arg(Number(design::kVswrFigure, summary.largest),
                      Text(design::kRangeShareFigure, summary.share_under_2),
                      Text(design::kRangeShareFigure, summary.share_under_3));
    lines << CheckTexts::tr("The resistor takes from %1 (at %2) to %3 (at %4) of the power fed")
                 .arg(Text(design::kResistorShareFigure, shares.smallest),
                      Text(design::kFrequencyFigure, shares.smallest_at_mhz),
                      Text(design::kResistorShareFigure, shares.largest),
                      Text(design::kFrequencyFigure, shares.largest_at_mhz));
    lines << RatingText(shares, transmitter_watts) << VoltageText(figures, transmitter_watts);
    if (best) {
        lines << CheckTexts::tr("Best pair: %1, largest VSWR %2")
                     .arg(Pair(best->pair), Number(design::kVswrFigure, best->largest_vswr));
    }
    return lines;
}

// Five cells in the table's column order, which RadiationCells continues. A negative largest_share
// means that there is no share to show, and its cell stays empty instead of giving a negative
// percentage.
QStringList BandRow(const design::BandFigures& band) {
    const QString name = QString::fromStdString(band.band.name);
    // F or 5F cuts the band: its figures are those of the part in the range.
    return {
        band.band.partial ? CheckTexts::tr("%1 (part)", "a band cut by F or 5F").arg(name) : name,
        Number(design::kFrequencyFigure, band.band.low_mhz),
        Number(design::kFrequencyFigure, band.band.high_mhz),
        Number(design::kVswrFigure, band.largest_vswr),
        band.largest_share < 0 ? QString()
                               : Text(design::kResistorShareFigure, band.largest_share)};
}

QString ProvisionalBandText() {
    return CheckTexts::tr(
        "Provisional: not every frequency of this band is solved yet; its figures may still "
        "change.");
}

QString BestPairPendingTitle(double lowest_mhz) {
    return CheckTexts::tr("Vantor antenna for %1: the best pair, named once the whole curve is in")
        .arg(Text(design::kFrequencyFigure, lowest_mhz));
}

std::optional<SheetContent> SheetFor(std::string_view text, Units units, QDate date) {
    try {
        // An overflow is the one failure turned into an empty result; any other exception from
        // MakeSheetContent passes on to the caller.
        return MakeSheetContent(text, units, date);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

// Unlike FigureLines, these lines carry no markup, and the pair goes in unescaped. The range is
// printed as the caller gives it and is not checked against the curve, so low_mhz and high_mhz
// must be the ends of the sweep that the summary was made from.
CheckedLoadLines SheetCheckedLines(const design::StudyFigures& figures, double low_mhz,
                                   double high_mhz, double transmitter_watts,
                                   std::string_view ground_key, int tilt_degrees) {
    const design::VswrSummary& summary = figures.curve.summary;
    CheckedLoadLines checked;
    // The drawing's own tilt goes unsaid, as in the Touchstone file's comment.
    checked.heading =
        tilt_degrees == kTiltDegrees
            ? CheckTexts::tr("Load and balun: NEC-2 check (nec2c, %1)", "%1: the ground")
                  .arg(GroundName(ground_key))
            : CheckTexts::tr("Load and balun: NEC-2 check (nec2c, %1, tilted %2 degrees)",
                             "%1: the ground")
                  .arg(GroundName(ground_key))
                  .arg(tilt_degrees);
    // The lower frequency is written without a unit because the upper one in the same sentence
    // carries it.
    checked.lines = {
        CheckTexts::tr("Load and balun: %1").arg(Pair(figures.pair)),
        CheckTexts::tr("Largest VSWR from %1 to %2: %3; under 2:1 over %4 of the range")
            .arg(Number(design::kFrequencyFigure, low_mhz),
                 Text(design::kFrequencyFigure, high_mhz),
                 Number(design::kVswrFigure, summary.largest),
                 Text(design::kRangeShareFigure, summary.share_under_2)),
        CheckTexts::tr("The resistor takes up to %1 of the power fed (at %2)")
            .arg(Text(design::kResistorShareFigure, figures.shares.largest),
                 Text(design::kFrequencyFigure, figures.shares.largest_at_mhz)),
        RatingText(figures.shares, transmitter_watts),
        VoltageText(figures, transmitter_watts),
    };
    return checked;
}

}  // namespace vantor::design_ui
