/*
 * Builds the band table from finished study figures, one row per band, with names from the
 * window's BandRow and numbers from the design library's FigureText. The region only goes into the
 * heading, so the caller must pass the one the figures were made for.
 */
#include "sheet_bands.h"

#include <QCoreApplication>

#include "check_texts.h"
#include "design_language.h"
#include "vantor/design/figures.h"
#include "vantor/design/pattern_figures.h"

namespace vantor::design_ui {
namespace {

struct SheetBandTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetBandTexts)
};

QString Text(const design::Figure& figure, double value) {
    return QString::fromStdString(design::FigureText(figure, value, ShownLanguage()));
}

}  // namespace

SheetTable SheetBandTable(const design::StudyFigures& figures, int region) {
    SheetTable table{
        {SheetBandTexts::tr("Band (ITU region %1)").arg(region), SheetBandTexts::tr("Largest VSWR"),
         SheetBandTexts::tr("Radiated"), SheetBandTexts::tr("Gain at 20 deg")},
        {}};
    for (std::size_t i = 0; i < figures.bands.size(); ++i) {
        const design::BandFigures& band = figures.bands[i];
        // The band's name as the window's table writes it, "(part)" and all.
        QStringList row{BandRow(band).front(), Text(design::kVswrFigure, band.largest_vswr)};
        // Radiation belongs to a band by position alone, so both lists must be in the same order;
        // the test also covers a study without patterns, where the list is empty.
        if (i < figures.radiation.size()) {
            const design::BandRadiation& radiation = figures.radiation[i];
            row << Text(design::kRadiatedShareFigure, radiation.shares.radiated)
                << Text(design::kGainFigure,
                        design::TakeOffGain(radiation.figures, design::kBandTableElevation));
        } else {
            // Two empty cells keep the row at the heading's four columns.
            row << QString() << QString();
        }
        table.rows.push_back(row);
    }
    return table;
}

}  // namespace vantor::design_ui
