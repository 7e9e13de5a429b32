#include "sheet_content.h"

#include "vantor/calculation.h"
#include "vantor/feet_and_inches.h"
#include "vantor/overflow.h"

namespace vantor::design_ui {
namespace {

std::vector<ImperialRow> ImperialRows(const AntennaDimensions& d) {
    const auto row = [](const char* name, double metres) {
        return ImperialRow{QString::fromLatin1(name),
                           QString::fromStdString(FeetAndInches(metres))};
    };
    const double wire_piece = WirePiece(d);
    return {
        row("A (ecartement des conducteurs)", d.A),
        row("B (demi-longueur d'un conducteur)", d.B),
        row("T (longueur totale)", d.T),
        row("H pour 30 degres", d.H30),
        row("H pour 20 degres", d.H20),
        row("H pour 40 degres", d.H40),
        row("Fil conducteur : 2 x", wire_piece),
        row("Fil au total", 2 * wire_piece),
    };
}

}  // namespace

std::optional<SheetContent> MakeSheetContent(std::string_view text, Units units, QDate date) {
    const Calculation calculation = Calculate(text);
    if (calculation.kind == Calculation::Kind::kOverflow) throw EOverflow();
    if (!calculation.HasResult()) return std::nullopt;
    const AntennaDimensions& dimensions = calculation.dimensions;
    SheetContent content{dimensions.F, calculation.texts, {}, std::nullopt, date};
    if (units == Units::kImperial) content.imperial = ImperialRows(dimensions);
    return content;
}

}  // namespace vantor::design_ui
