// The preview of a check still running: right after the sweep's first
// pass, before any band point, a narrow band (30 m) lies between two sweep
// points and is left out until its points arrive, rather than failing.
#include "partial_view.h"

#include <QTableWidget>
#include <QtTest>
#include <algorithm>

#include "design_controls.h"
#include "pair_choice.h"
#include "swr_chart.h"
#include "vantor/design/design_check.h"
#include "vantor/design/sweep_order.h"

namespace {

using namespace vantor::design;

// The sweep of 7.1 MHz with only its first pass solved, or all of it, on a
// plain two-port; with `band_points`, the region's band points solved.
PartialStudy Partial(bool whole_sweep, bool band_points) {
    const NecModel model = PrepareCheck("7.1").model;
    PartialStudy partial;
    partial.study.low_mhz = model.sweep.start_mhz;
    partial.study.high_mhz = model.sweep.Last();
    for (double f : model.sweep.Frequencies())
        partial.study.sweep.push_back({f, {600, 0}, {100, 0}, {100, 0}, {700, 0}});
    partial.solved.assign(partial.study.sweep.size(), whole_sweep);
    const std::vector<std::size_t> first = CoarseToFine(partial.study.sweep.size());
    for (std::size_t k = 0; k < FirstPassSize(partial.study.sweep.size()); ++k)
        partial.solved[first[k]] = true;
    if (band_points) {
        const std::vector<double> all = StudyFrequencies(model, std::vector<int>{1});
        for (std::size_t i = partial.study.sweep.size(); i < all.size(); ++i)
            partial.study.band_points.push_back({all[i], {600, 0}, {100, 0}, {100, 0}, {700, 0}});
    }
    return partial;
}

bool HasBand(const StudyFigures& figures, const std::string& name) {
    return std::any_of(figures.bands.begin(), figures.bands.end(),
                       [&name](const BandFigures& band) { return band.band.name == name; });
}

}  // namespace

class PartialViewTest : public QObject {
    Q_OBJECT

  private slots:
    void leavesOutTheBandsWithoutPointsYet() {
        const std::optional<StudyFigures> early = vantor::design_ui::PreviewFigures(
            Partial(false, false), vantor::design_ui::kBestPairEntry, {}, {}, 1);
        QVERIFY(early.has_value());
        QVERIFY(!HasBand(*early, "30 m"));
        QVERIFY(HasBand(*early, "20 m"));  // 14.0 to 14.35 holds sweep points

        const std::optional<StudyFigures> later = vantor::design_ui::PreviewFigures(
            Partial(false, true), vantor::design_ui::kBestPairEntry, {}, {}, 1);
        QVERIFY(later.has_value());
        QVERIFY(HasBand(*later, "30 m"));
        QCOMPARE(later->bands.size(), StudyBands(Partial(true, true).study, 1).size());
    }

    // A point not yet solved lies on the line between its solved
    // neighbours, whatever its interpolated impedances would give.
    void drawsStraightLinesBetweenSolvedPoints() {
        PartialStudy partial = Partial(false, false);
        partial.study.sweep[4].z11 = {5000, 3000};  // between 0 and 8: only 0 and 8 count
        const StudyFigures figures =
            FiguresForPair(partial.study, {650, 12}, std::vector<AmateurBand>{});
        std::vector<vantor::design_ui::ChartPoint> points =
            vantor::design_ui::PartialChartPoints(figures, partial);
        QVERIFY(points[4].interpolated && !points[0].interpolated && !points[8].interpolated);
        QCOMPARE(points[4].vswr, (points[0].vswr + points[8].vswr) / 2);
        QCOMPARE(
            points[2].resistor_share,
            points[0].resistor_share + (points[8].resistor_share - points[0].resistor_share) / 4);
    }

    // The preview's caption speaks the window's language (English here, no
    // translation installed), as the final one does; it names a pair chosen,
    // but not the best pair, which only the whole curve gives.
    void captionsInTheShownLanguage() {
        vantor::design_ui::SwrChart chart;
        QWidget window;
        QTableWidget* bands = vantor::design_ui::BandTable(&window);
        vantor::design_ui::ShowPartialStudy(Partial(false, false), &chart, bands, 0, {}, {}, 1,
                                            7.1);
        QCOMPARE(chart.caption(),
                 QStringLiteral("Vantor antenna for 7.100 MHz: load 650 ohms, balun 12:1 (600 "
                                "ohms)"));
        vantor::design_ui::ShowPartialStudy(Partial(false, false), &chart, bands,
                                            vantor::design_ui::kBestPairEntry, {}, {}, 1, 7.1);
        QCOMPARE(chart.caption(), QStringLiteral("Vantor antenna for 7.100 MHz: the best pair, "
                                                 "named once the whole curve is in"));
    }

    // A band row stays provisional (italic, its reason in the tooltip and
    // for screen readers) until every point of its band is solved: at first
    // none is; with the band points in, 40 m and 30 m hold no sweep point
    // past the first pass, 10 m still does; with all solved, none is.
    void marksABandProvisionalUntilItsPointsAreSolved_data() {
        QTest::addColumn<bool>("whole_sweep");
        QTest::addColumn<bool>("band_points");
        QTest::addColumn<QStringList>("provisional");
        QTest::addColumn<QStringList>("final");
        QTest::newRow("first pass")
            << false << false << QStringList{"40 m (part)", "20 m", "10 m"} << QStringList{};
        QTest::newRow("first pass and band points")
            << false << true << QStringList{"10 m"} << QStringList{"40 m (part)", "30 m"};
        QTest::newRow("all solved")
            << true << true << QStringList{} << QStringList{"40 m (part)", "30 m", "20 m", "10 m"};
    }
    void marksABandProvisionalUntilItsPointsAreSolved() {
        QFETCH(bool, whole_sweep);
        QFETCH(bool, band_points);
        QFETCH(QStringList, provisional);
        QFETCH(QStringList, final);
        vantor::design_ui::SwrChart chart;
        QWidget window;
        QTableWidget* bands = vantor::design_ui::BandTable(&window);
        vantor::design_ui::ShowPartialStudy(Partial(whole_sweep, band_points), &chart, bands, 0, {},
                                            {}, 1, 7.1);
        QStringList marked, unmarked;
        for (int row = 0; row < bands->rowCount(); ++row) {
            const QTableWidgetItem* name = bands->item(row, 0);
            const QTableWidgetItem* figure = bands->item(row, 3);  // the largest VSWR
            const bool italic = name->font().italic();
            QCOMPARE(figure->font().italic(), italic);
            QCOMPARE(figure->toolTip().isEmpty(), !italic);
            QCOMPARE(figure->data(Qt::AccessibleDescriptionRole).toString().isEmpty(), !italic);
            (italic ? marked : unmarked) << name->text();
        }
        for (const QString& band : provisional) QVERIFY2(marked.contains(band), qPrintable(band));
        for (const QString& band : final) QVERIFY2(unmarked.contains(band), qPrintable(band));
    }
};

QTEST_MAIN(PartialViewTest)
#include "partial_view_test.moc"
