#include "vantor/design/nec_deck.h"

#include <initializer_list>

#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

// Sub-micrometre for lengths up to a few hundred metres; the lines stay
// short enough for readers that keep to 132 columns.
constexpr int kDeckDigits = 9;

// Card type codes of the NEC-2 user's guide.
constexpr int kLoadSeriesImpedance = 4;   // LD: R + jX on the segments
constexpr int kLoadWireConductivity = 5;  // LD: conductivity of the wire
constexpr int kGroundPerfect = 1;         // GN: perfectly conducting ground
constexpr int kGroundSommerfeld = 2;      // GN: finite ground, Sommerfeld-Norton
constexpr int kVoltageSource = 0;         // EX: applied-field voltage source
constexpr int kLinearSweep = 0;           // FR: additive steps

std::string Number(double value) { return FormatPlain(value, kDeckDigits); }

std::string Card(std::string_view name, std::initializer_list<std::string> fields) {
    std::string line(name);
    for (const std::string& field : fields) line += ' ' + field;
    line += '\n';
    return line;
}

std::string Int(int value) { return std::to_string(value); }

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

std::string FormatNecDeck(const NecModel& model) {
    std::string deck = FormatNecStructure(model);
    deck += FormatSourceCard(model.feed);
    deck += Card("FR", {Int(kLinearSweep), Int(model.sweep.points), "0", "0",
                        Number(model.sweep.start_mhz), Number(model.sweep.step_mhz)});
    deck += "XQ\nEN\n";
    return deck;
}

std::string FormatNecDeckWithPattern(const NecModel& model, int step_degrees) {
    std::string deck = FormatNecDeck(model);
    deck.erase(deck.rfind("XQ\n"));
    // The whole turn, though the model be mirror-symmetric: whoever reads
    // nec2c's listing of this deck expects every direction in it.
    std::string pattern = FormatPatternCard(WholeTurnOf(PatternGridFor(model, step_degrees)));
    // XNDA 1001: as 1000, with the average gain over the pattern listed.
    pattern.replace(pattern.find(" 1000 "), 6, " 1001 ");
    return deck + pattern + "EN\n";
}

std::string FormatFrequencyCard(double mhz) {
    return Card("FR", {Int(kLinearSweep), "1", "0", "0", Number(mhz), "0"});
}

std::string FormatSourceCard(const NecSegment& at) {
    return Card("EX", {Int(kVoltageSource), Int(at.tag), Int(at.segment), "0", "1", "0"});
}

std::string FormatCurrentPrintCard(const std::optional<NecSegment>& at) {
    if (!at) return Card("PT", {"-1", "0", "0", "0"});
    return Card("PT", {"0", Int(at->tag), Int(at->segment), Int(at->segment)});
}

std::string FormatPatternCard(const PatternGrid& grid) {
    // XNDA 1000: vertical and horizontal components, no normalisation,
    // power gain, no averaging (RadiatedWatts integrates the field).
    return Card("RP", {"0", Int(grid.Thetas()), Int(grid.Phis()), "1000", "0", "0",
                       Int(grid.step_degrees), Int(grid.step_degrees)});
}

std::string FormatPatternCardFor(const NecModel& model, int step_degrees) {
    return FormatPatternCard(PatternGridFor(model, step_degrees));
}

std::string FormatNecStructure(const NecModel& model) {
    std::string deck;
    for (const std::string& comment : model.comments) deck += "CM " + OneLine(comment) + '\n';
    deck += "CE\n";
    for (const NecWire& w : model.wires) {
        deck += Card("GW", {Int(w.tag), Int(w.segments), Number(w.start.x), Number(w.start.y),
                            Number(w.start.z), Number(w.end.x), Number(w.end.y), Number(w.end.z),
                            Number(w.radius)});
    }
    deck += Card("GE", {model.ground ? "1" : "0"});
    if (model.wire_conductivity)
        deck += Card("LD",
                     {Int(kLoadWireConductivity), "0", "0", "0", Number(*model.wire_conductivity)});
    if (model.load) {
        const NecSegment at = model.load->at;
        deck += Card("LD", {Int(kLoadSeriesImpedance), Int(at.tag), Int(at.segment),
                            Int(at.segment), Number(model.load->ohms), "0"});
    }
    if (model.ground && model.ground->perfect)
        deck += Card("GN", {Int(kGroundPerfect)});
    else if (model.ground)
        deck += Card("GN", {Int(kGroundSommerfeld), "0", "0", "0",
                            Number(model.ground->relative_permittivity),
                            Number(model.ground->conductivity)});
    return deck;
}

}  // namespace vantor::design
