/*
 * Builds the list of load and balun pairs and turns the chosen entry into numbers. The list holds
 * the drawing's pairs, then the best pair, whose text and value come from a finished check, then
 * an entry for a typed pair. NamedPair() resolves the first two kinds by position, and
 * ChosenPair() adds the typed pair and the reason when there is none.
 */
#include "pair_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <string>

#include "reason_texts.h"
#include "vantor/design/check_run.h"
#include "vantor/design/load_choices.h"

namespace vantor::design_ui {
namespace {

// Gives the free functions below a tr() with a translation context of its own.
struct PairChoiceTexts {
    Q_DECLARE_TR_FUNCTIONS(PairChoiceTexts)
};

}  // namespace

QComboBox* PairChoice(QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("PairChoice"));
    // Added first and in order, because NamedPair() uses the entry's position as the index into
    // kLoadChoices.
    for (const LoadChoice& pair : kLoadChoices) {
        choice->addItem(PairChoiceTexts::tr("%1 ohms, balun %2:1 (drawing)")
                            .arg(pair.load_ohms)
                            .arg(pair.balun_ratio));
    }
    choice->addItem(BestPairEntryText(std::nullopt));
    choice->addItem(PairChoiceTexts::tr("Other pair"));

    // Wide enough for every entry, the best pair's whatever the search finds.
    const QFontMetrics metrics = choice->fontMetrics();
    int widest = 0;
    for (int entry = 0; entry < choice->count(); ++entry)
        widest = std::max(widest, metrics.horizontalAdvance(choice->itemText(entry)));
    for (double load = design::kSearchLowestLoad; load <= design::kSearchHighestLoad;
         load += design::kSearchLoadStep) {
        for (const double ratio : design::kCommonBalunRatios) {
            // The zeros do not affect the width: BestPairEntryText() reads only the pair.
            const design::PairFigures best{{load, ratio}, 0, 0, 0};
            widest = std::max(widest, metrics.horizontalAdvance(BestPairEntryText(best)));
        }
    }
    // The widest text is not the box's width: the style adds its frame and arrow.
    QStyleOptionComboBox option;
    option.initFrom(choice);
    choice->setMinimumWidth(choice->style()
                                ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                   QSize(widest, metrics.height()), choice)
                                .width());
    return choice;
}

QString BestPairEntryText(const std::optional<design::PairFigures>& best) {
    if (!best) return PairChoiceTexts::tr("Best pair");
    return PairChoiceTexts::tr("Best pair: %1")
        .arg(QString::fromStdString(design::DescribeLoadAndBalun(best->pair)));
}

// Gives nothing for the typed entry, for no selection (-1), and for the best pair while best is
// empty.
std::optional<design::LoadAndBalun> NamedPair(int entry,
                                              const std::optional<design::PairFigures>& best) {
    if (entry >= 0 && entry < int(kLoadChoices.size())) {
        const LoadChoice& choice = kLoadChoices[std::size_t(entry)];
        return design::LoadAndBalun{double(choice.load_ohms), double(choice.balun_ratio)};
    }
    if (entry == kBestPairEntry && best) return best->pair;
    return std::nullopt;
}

// Sets why only when it returns no pair and never clears it, so the caller passes it in empty.
std::optional<design::LoadAndBalun> ChosenPair(int entry,
                                               const std::optional<design::PairFigures>& best,
                                               const QString& load_text, const QString& balun_text,
                                               QString& why) {
    // For a named pair the two texts are ignored, whatever the fields hold.
    if (entry != kTypedPairEntry) {
        const std::optional<design::LoadAndBalun> pair = NamedPair(entry, best);
        if (!pair) why = PairChoiceTexts::tr("The best pair comes with the check.");
        return pair;
    }
    design::LoadAndBalun pair{};
    const design::CheckRefusal refusal =
        design::ReadPair(load_text.toStdString(), balun_text.toStdString(), pair);
    // A number refused on its own and two numbers refused as a pair have different reason texts.
    if (refusal.kind == design::CheckRefusal::Kind::kNumber) {
        why = NumberProblemText(refusal.number);
        return std::nullopt;
    }
    if (refusal.kind == design::CheckRefusal::Kind::kPair) {
        why = PairProblemText(refusal.pair);
        return std::nullopt;
    }
    return pair;
}

}  // namespace vantor::design_ui
