#include "partial_view.h"

#include <QStringList>

#include "check_texts.h"
#include "design_controls.h"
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
    return design::FiguresForPair(partial.study, *pair, region);
}

void ShowPartialStudy(const design::PartialStudy& partial, SwrChart* chart, QTableWidget* bands,
                      int entry, const QString& load_text, const QString& balun_text, int region,
                      double lowest_mhz) {
    const std::optional<design::StudyFigures> figures =
        PreviewFigures(partial, entry, load_text, balun_text, region);
    if (!figures) return;
    chart->setPoints(PartialChartPoints(*figures, partial),
                     QString::fromStdString(
                         design::CurveTitle(lowest_mhz, figures->pair, design::Language::kFrench)));
    std::vector<QStringList> rows;
    for (const design::BandFigures& band : figures->bands) rows.push_back(BandRow(band));
    ShowBandRows(bands, rows);
}

}  // namespace vantor::design_ui
