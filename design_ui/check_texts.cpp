#include "check_texts.h"

#include "vantor/design/figures.h"
#include "vantor/design/load_choices.h"
#include "vantor/overflow.h"

namespace vantor::design_ui {
namespace {

using design::Figure;
using design::Language;

QString French(const Figure& figure, double value) {
    return QString::fromStdString(design::FigureText(figure, value, Language::kFrench));
}

QString Number(const Figure& figure, double value) {
    return QString::fromStdString(design::FigureNumber(figure, value, Language::kFrench));
}

QString Pair(const design::LoadAndBalun& pair) {
    return QString::fromStdString(design::DescribeLoadAndBalun(pair));
}

}  // namespace

QString RefusalText(const design::PreparedCheck& check) {
    switch (check.refusal) {
        case design::PreparedCheck::Refusal::kOverflow:
            return QString::fromStdString(MessageWithFullStop(kOverflowMessage));
        case design::PreparedCheck::Refusal::kNoFrequency:
            return QStringLiteral(
                "Pas de frequence : tapez une frequence en Mhz au-dessus de zero, avec un point "
                "pour les decimales.");
        case design::PreparedCheck::Refusal::kOutOfRange:
            return QStringLiteral("Frequence hors de la gamme verifiee.");
        case design::PreparedCheck::Refusal::kBrokenRules:
            return QStringLiteral("Le modele NEC-2 enfreint une regle (fil %1).")
                .arg(check.broken_rules.front().wire_tag);
        case design::PreparedCheck::Refusal::kNone:
            break;
    }
    return {};
}

QString RunningText(int frequencies, double lowest_mhz) {
    return QStringLiteral("Calcul NEC-2 de %1 frequences, de %2 a %3...")
        .arg(frequencies)
        .arg(Number(design::kFrequencyFigure, lowest_mhz),
             French(design::kFrequencyFigure, kRangeFactor * lowest_mhz));
}

QString DoneText(double lowest_mhz) {
    return QStringLiteral("Verification faite pour %1 (nec2c, sol moyen).")
        .arg(French(design::kFrequencyFigure, lowest_mhz));
}

QStringList FigureLines(const design::StudyFigures& figures, double transmitter_watts,
                        const std::optional<design::PairFigures>& best) {
    const design::VswrSummary& summary = figures.curve.summary;
    const design::ShareSummary& shares = figures.shares;
    const auto rating = [&](double duty) {
        return Number(design::kWattsFigure,
                      design::ResistorWatts(shares.largest, transmitter_watts * duty));
    };
    QStringList lines;
    lines << QStringLiteral("<b>%1</b>").arg(Pair(figures.pair).toHtmlEscaped());
    lines << QStringLiteral("ROS le plus fort : %1 ; sous 2:1 sur %2 de la gamme, sous 3:1 sur %3")
                 .arg(Number(design::kVswrFigure, summary.largest),
                      French(design::kRangeShareFigure, summary.share_under_2),
                      French(design::kRangeShareFigure, summary.share_under_3));
    lines << QStringLiteral("La resistance prend de %1 (a %2) a %3 (a %4) de la puissance fournie")
                 .arg(French(design::kResistorShareFigure, shares.smallest),
                      French(design::kFrequencyFigure, shares.smallest_at_mhz),
                      French(design::kResistorShareFigure, shares.largest),
                      French(design::kFrequencyFigure, shares.largest_at_mhz));
    lines << QStringLiteral(
                 "Puissance de la resistance pour %1 : %2 W en porteuse continue, "
                 "%3 W en CW, %4 W en BLU")
                 .arg(French(design::kWattsFigure, transmitter_watts),
                      rating(design::kContinuousDuty), rating(design::kCwDuty),
                      rating(design::kSsbDuty));
    if (best) {
        lines << QStringLiteral("Meilleure paire : %1, ROS le plus fort %2")
                     .arg(Pair(best->pair), Number(design::kVswrFigure, best->largest_vswr));
    }
    return lines;
}

QStringList BandRow(const design::BandFigures& band) {
    return {QString::fromStdString(band.band.name),
            Number(design::kFrequencyFigure, band.band.low_mhz),
            Number(design::kFrequencyFigure, band.band.high_mhz),
            Number(design::kVswrFigure, band.largest_vswr),
            band.largest_share < 0 ? QString()
                                   : French(design::kResistorShareFigure, band.largest_share)};
}

std::optional<SheetContent> SheetFor(std::string_view text, Units units, QDate date) {
    try {
        return MakeSheetContent(text, units, date);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

CheckedLoadLines SheetCheckedLines(const design::StudyFigures& figures, double low_mhz,
                                   double high_mhz, double transmitter_watts) {
    const design::VswrSummary& summary = figures.curve.summary;
    CheckedLoadLines checked;
    checked.heading = QStringLiteral("Charge et balun : verification NEC-2 (nec2c, sol moyen)");
    checked.lines = {
        QStringLiteral("Charge et balun : %1").arg(Pair(figures.pair)),
        QStringLiteral("ROS le plus fort de %1 a %2 : %3 ; sous 2:1 sur %4 de la gamme")
            .arg(Number(design::kFrequencyFigure, low_mhz),
                 French(design::kFrequencyFigure, high_mhz),
                 Number(design::kVswrFigure, summary.largest),
                 French(design::kRangeShareFigure, summary.share_under_2)),
        QStringLiteral("La resistance prend jusqu'a %1 de la puissance fournie (a %2)")
            .arg(French(design::kResistorShareFigure, figures.shares.largest),
                 French(design::kFrequencyFigure, figures.shares.largest_at_mhz)),
        QStringLiteral("Puissance de la resistance pour %1 : %2 W en porteuse continue")
            .arg(French(design::kWattsFigure, transmitter_watts),
                 Number(design::kWattsFigure,
                        design::ResistorWatts(figures.shares.largest, transmitter_watts))),
    };
    return checked;
}

}  // namespace vantor::design_ui
