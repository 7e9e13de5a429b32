// The window's view of a check still running: the curve and the band table
// drawn from the study so far (design::PartialStudy), the stretches not yet
// solved marked for the chart.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "swr_chart.h"
#include "vantor/design/partial_study.h"
#include "vantor/design/study.h"

class QTableWidget;

namespace vantor::design_ui {

// The chart's points of `figures`, drawn from `partial`: a point not yet
// solved is marked interpolated and put on the straight line between its
// solved neighbours' figures.
std::vector<ChartPoint> PartialChartPoints(const design::StudyFigures& figures,
                                           const design::PartialStudy& partial);

// The figures to preview for the pair choice's `entry`: the best pair of the
// study so far while the check has not found its own, otherwise as the
// window's ChosenPair; over the bands that hold a point so far. Nothing
// when the typed pair reads as none.
std::optional<design::StudyFigures> PreviewFigures(const design::PartialStudy& partial, int entry,
                                                   const QString& load_text,
                                                   const QString& balun_text, int region);

// Whether each band of `figures` is still provisional in `partial`: not
// every point its figures come from is solved (design::BandSolved).
std::vector<bool> ProvisionalBands(const design::StudyFigures& figures,
                                   const design::PartialStudy& partial);

// Draws the preview into the chart (titled with `lowest_mhz` and the pair,
// but the best pair unnamed until the check is done) and the band table,
// each row marked provisional until its band is solved; leaves both alone
// when there is nothing to preview.
void ShowPartialStudy(const design::PartialStudy& partial, SwrChart* chart, QTableWidget* bands,
                      int entry, const QString& load_text, const QString& balun_text, int region,
                      double lowest_mhz);

}  // namespace vantor::design_ui
