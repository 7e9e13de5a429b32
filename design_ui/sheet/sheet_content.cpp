/*
 * Turns a frequency's text into the content of one sheet. The text is calculated once, and the
 * labels, the wire section and the optional imperial rows come from that one result, so they agree
 * with each other. The design check's fields stay empty here.
 */
#include "sheet_content.h"

#include <QCoreApplication>

#include "sheet_wire.h"
#include "vantor/calculation.h"
#include "vantor/design/wire_to_cut.h"
#include "vantor/feet_and_inches.h"
#include "vantor/overflow.h"

namespace vantor::design_ui {
namespace {

struct SheetContentTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetContentTexts)
};

std::vector<ImperialRow> ImperialRows(const AntennaDimensions& d) {
    // Takes metres, as the dimensions hold them: about 0.4223 m is 16 5/8 inches, or "1 ft 4 5/8
    // in".
    const auto row = [](const QString& name, double metres) {
        return ImperialRow{name, QString::fromStdString(FeetAndInches(metres))};
    };
    const design::WireToCut wire = design::WireForWholeAntenna(d);
    return {
        row(SheetContentTexts::tr("A (spacing of the conductors)"), d.A),
        row(SheetContentTexts::tr("B (half the length of a conductor)"), d.B),
        row(SheetContentTexts::tr("T (overall length)"), d.T),
        row(SheetContentTexts::tr("H for 30 degrees"), d.H30),
        row(SheetContentTexts::tr("H for 20 degrees"), d.H20),
        row(SheetContentTexts::tr("H for 40 degrees"), d.H40),
        row(SheetContentTexts::tr("Conductors (2B): 2 x"), wire.conductor),
        row(SheetContentTexts::tr("Wire for the whole antenna"), wire.total),
    };
}

}  // namespace

std::optional<SheetContent> MakeSheetContent(std::string_view text, Units units, QDate date) {
    const Calculation calculation = Calculate(text);
    // Overflow is told apart before the test for a result, so that "1e400" throws while "0" or
    // "7,1" quietly gives no sheet.
    if (calculation.kind == Calculation::Kind::kOverflow) throw EOverflow();
    if (!calculation.HasResult()) return std::nullopt;
    const AntennaDimensions& dimensions = calculation.dimensions;
    SheetContent content;
    content.frequency_mhz = dimensions.F;
    content.texts = calculation.texts;
    content.wire = WireSection(dimensions, calculation.texts);
    content.date = date;
    // For metric units the list stays empty, which is how the content says that there are no such
    // rows.
    if (units == Units::kImperial) content.imperial = ImperialRows(dimensions);
    return content;
}

}  // namespace vantor::design_ui
