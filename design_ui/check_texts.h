// The design check's figures as the window and the sheet word them, in the
// language installed (design_language.h), every number written through the
// figures table (design/figures.h).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "sheet/sheet_content.h"
#include "vantor/design/best_load.h"
#include "vantor/design/design_check.h"
#include "vantor/design/study.h"

namespace vantor::design_ui {

// What tells how to install the solver when it is missing.
QString SolverMissingText();

// A ground of kGroundChoices by its key, in the language shown:
//   "average" -> "average ground" (French "sol moyen").
QString GroundName(std::string_view ground_key);

// The status while the solver runs, and once the figures are shown over
// the ground of `ground_key`.
QString RunningText(int frequencies, double lowest_mhz);
QString DoneText(double lowest_mhz, std::string_view ground_key);

// The lines beside the chart: the pair, the VSWR over the range, the
// resistor's share and rating for `transmitter_watts`, the best pair.
QStringList FigureLines(const design::StudyFigures& figures, double transmitter_watts,
                        const std::optional<design::PairFigures>& best);

// One row of the per-band table: band, from, to, largest VSWR, largest share;
// a band cut by F or 5F is named as a part ("40 m (part)").
QStringList BandRow(const design::BandFigures& band);

// What a band row not yet wholly solved says to the pointer and to a
// screen reader.
QString ProvisionalBandText();

// The chart's title while the check runs with the best pair chosen: the
// best pair is named once the whole curve is in, not before.
QString BestPairPendingTitle(double lowest_mhz);

// The sheet for the frequency in `text` (MakeSheetContent); nothing when it
// gives none or overflows.
std::optional<SheetContent> SheetFor(std::string_view text, Units units, QDate date);

// What the sheet prints of a check over `low_mhz` to `high_mhz`, its
// heading naming the ground and, when it is not the drawing's 30 degrees,
// the tilt solved.
CheckedLoadLines SheetCheckedLines(const design::StudyFigures& figures, double low_mhz,
                                   double high_mhz, double transmitter_watts,
                                   std::string_view ground_key = design::kDefaultGroundKey,
                                   int tilt_degrees = kTiltDegrees);

}  // namespace vantor::design_ui
