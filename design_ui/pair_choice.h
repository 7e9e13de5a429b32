// The window's choice of load and balun: the drawing's three pairs, the best
// pair of the check, or a pair typed in.
#pragma once

#include <QString>
#include <optional>

#include "vantor/antenna_facts.h"
#include "vantor/design/best_load.h"

class QComboBox;
class QWidget;

namespace vantor::design_ui {

// Entries of the choice after the drawing's three pairs.
inline constexpr int kBestPairEntry = int(kLoadChoices.size());
inline constexpr int kTypedPairEntry = kBestPairEntry + 1;

QComboBox* PairChoice(QWidget* parent);

// "Best pair: 850 ohms, balun 18:1 (900 ohms)", or without the pair
// before the check has found it.
QString BestPairEntryText(const std::optional<design::PairFigures>& best);

// The pair that a drawing's entry or the best pair's entry names; nothing
// for kTypedPairEntry, and for the best pair before the check has found it.
std::optional<design::LoadAndBalun> NamedPair(int entry,
                                              const std::optional<design::PairFigures>& best);

// The pair that `entry` names; for kTypedPairEntry, the load and the ratio
// read from their fields' texts as the calculator reads its field. Nothing,
// with `why` set, when there is none.
std::optional<design::LoadAndBalun> ChosenPair(int entry,
                                               const std::optional<design::PairFigures>& best,
                                               const QString& load_text, const QString& balun_text,
                                               QString& why);

}  // namespace vantor::design_ui
