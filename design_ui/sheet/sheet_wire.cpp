/*
 * Builds the wire section as a heading and five lines of text. The calculator's own sentence is
 * quoted from the result texts, while the lengths after it come from WireForWholeAntenna and pass
 * through Metres, so that they share one unit and precision.
 */
#include "sheet_wire.h"

#include <QCoreApplication>

#include "vantor/design/figures.h"
#include "vantor/design/wire_to_cut.h"

namespace vantor::design_ui {
namespace {

struct SheetWireTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetWireTexts)
};

// A wire length in metres, to the millimetre as the calculator gives wire.
constexpr design::Figure kWireLengthFigure{"m", "m", "m", "m", 3, 1.0};

QString Metres(double value) {
    return QString::fromStdString(design::FigureText(kWireLengthFigure, value));
}

}  // namespace

SheetSection WireSection(const AntennaDimensions& dimensions, const ResultTexts& texts) {
    const design::WireToCut wire = design::WireForWholeAntenna(dimensions);
    // Collapses runs of white space and trims the ends, so an empty half leaves no stray space
    // inside the quotation marks.
    const QString calculator =
        QString::fromStdString(texts.TextL1 + ' ' + texts.TextL2).simplified();
    // Each length is rounded by itself, so printed parts may miss the printed total: 2 x 14.085 +
    // 2 x 0.423 is 29.016, beside 29.014.
    return {
        SheetWireTexts::tr("Wire to cut for the whole antenna"),
        {
            SheetWireTexts::tr("The calculator's \"%1\"").arg(calculator),
            SheetWireTexts::tr(
                "is one conductor (2B) with its two end spacers (2A), not the whole antenna."),
            SheetWireTexts::tr("Two conductors of 2B: 2 x %1; two end spacers of A: 2 x %2")
                .arg(Metres(wire.conductor), Metres(wire.spacer)),
            SheetWireTexts::tr("The whole antenna, 4B + 2A: %1").arg(Metres(wire.total)),
            SheetWireTexts::tr(
                "The calculator's total taken twice, 4 x (A + B), leaves 2A = %1 over for the "
                "joints.")
                .arg(Metres(wire.spare)),
        },
    };
}

}  // namespace vantor::design_ui
