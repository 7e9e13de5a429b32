#include "partial_view.h"

#include <QStringList>
#include <cmath>

#include "check_texts.h"
#include "design_controls.h"
#include "design_language.h"
#include "pair_choice.h"
#include "vantor/design/design_check.h"
#include "vantor/design/figures.h"

namespace vantor::design_ui {

std::vector<ChartPoint> PartialChartPoints(const design::StudyFigures& figures,
                                           const design::PartialStudy& partial) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < figures.curve.points.size(); ++i) {
        const design::SwrPoint& point = figures.curve.points[i];
        const bool interpolated = i < partial.solved.size() && partial.Interpolated(i);
        points.push_back({point.frequency_mhz, point.vswr, point.resistor_share, interpolated});
    }
    // Between two solved points the chart draws a straight line: a VSWR
    // figured from interpolated impedances would swing where the two-port
    // resonates and show peaks that the solved points never have.
    const auto between = [](double a, double b, double t) {
        if (!std::isfinite(a) || !std::isfinite(b)) return t < 0.5 ? a : b;
        return a + (b - a) * t;
    };
    std::size_t below = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].interpolated) continue;
        const ChartPoint& low = points[below];
        const ChartPoint& high = points[i];
        for (std::size_t j = below + 1; j < i; ++j) {
            const double t = (points[j].frequency_mhz - low.frequency_mhz) /
                             (high.frequency_mhz - low.frequency_mhz);
            points[j].vswr = between(low.vswr, high.vswr, t);
            if (low.resistor_share >= 0 && high.resistor_share >= 0)
                points[j].resistor_share = between(low.resistor_share, high.resistor_share, t);
        }
        below = i;
    }
    return points;
}

std::optional<design::StudyFigures> PreviewFigures(const design::PartialStudy& partial, int entry,
                                                   const QString& load_text,
                                                   const QString& balun_text, int region) {
    // The best pair of the whole check comes at its end: until then, the
    // best of what is known.
    const std::optional<design::PairFigures> best =
        entry == kBestPairEntry ? design::BestPair(partial.study) : std::nullopt;
    QString why;
    const std::optional<design::LoadAndBalun> pair =
        ChosenPair(entry, best, load_text, balun_text, why);
    if (!pair) return std::nullopt;
    return design::FiguresSoFar(partial, *pair, region);
}

std::vector<bool> ProvisionalBands(const design::StudyFigures& figures,
                                   const design::PartialStudy& partial) {
    std::vector<bool> provisional;
    for (const design::BandFigures& band : figures.bands)
        provisional.push_back(!partial.complete && !design::BandSolved(partial, band.band));
    return provisional;
}

void ShowPartialStudy(const design::PartialStudy& partial, SwrChart* chart, QTableWidget* bands,
                      int entry, const QString& load_text, const QString& balun_text, int region,
                      double lowest_mhz) {
    const std::optional<design::StudyFigures> figures =
        PreviewFigures(partial, entry, load_text, balun_text, region);
    if (!figures) return;
    // All the region's bands are shaded from the start, even those that hold
    // no solved point yet.
    // The best of the points so far may not be the best of the whole curve.
    const QString title = entry == kBestPairEntry && !partial.complete
                              ? BestPairPendingTitle(lowest_mhz)
                              : QString::fromStdString(
                                    design::CurveTitle(lowest_mhz, figures->pair, ShownLanguage()));
    chart->setPoints(PartialChartPoints(*figures, partial), title,
                     design::StudyBands(partial.study, region));
    std::vector<QStringList> rows;
    for (const design::BandFigures& band : figures->bands) rows.push_back(BandRow(band));
    ShowBandRows(bands, rows, ProvisionalBands(*figures, partial));
}

}  // namespace vantor::design_ui
