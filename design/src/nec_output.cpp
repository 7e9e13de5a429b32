#include "vantor/design/nec_output.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

namespace vantor::design {
namespace {

constexpr std::string_view kFrequencyMark = "FREQUENCY :";
constexpr std::string_view kInputTableMark = "ANTENNA INPUT PARAMETERS";

// The input table: two heading lines, then one line per source holding
// TAG SEG V(re im) I(re im) Z(re im) Y(re im) POWER.
constexpr int kHeadingLines = 2;
constexpr std::size_t kInputColumns = 11;
constexpr std::size_t kTagColumn = 0;
constexpr std::size_t kVoltageColumn = 2;
constexpr std::size_t kCurrentColumn = 4;
constexpr std::size_t kResistanceColumn = 6;
constexpr std::size_t kReactanceColumn = 7;

// The current table: SEG TAG X Y Z LENGTH I(re im) MAGNITUDE PHASE.
constexpr std::string_view kCurrentTableMark = "CURRENTS AND LOCATION";
constexpr std::size_t kCurrentColumns = 10;
constexpr std::size_t kSegmentCurrentColumn = 6;

// The pattern table: THETA PHI, three gains, the axial ratio and tilt, the
// sense (a word, blank for a null), then E(THETA) and E(PHI) as magnitude
// and phase in degrees.
constexpr std::string_view kPatternTableMark = "RADIATION PATTERNS";
constexpr std::size_t kPatternNumbersBeforeSense = 7;
constexpr std::size_t kPatternFieldNumbers = 4;

// Cuts the listing into lines, without their line ends.
class Lines {
  public:
    explicit Lines(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> Next() {
        if (rest_.empty()) return std::nullopt;
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

  private:
    std::string_view rest_;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// nec2c prints finite numbers only: "inf" or "nan" is a damaged listing.
std::optional<double> ReadNumber(std::string_view field) {
    double value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A tag or a segment's number: a whole number that an int holds.
std::optional<int> WholeNumber(double value) {
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) ||
        value != std::trunc(value))
        return std::nullopt;
    return static_cast<int>(value);
}

double FrequencyOf(std::string_view line) {
    const std::vector<std::string_view> fields =
        Fields(line.substr(line.find(kFrequencyMark) + kFrequencyMark.size()));
    const std::optional<double> mhz = fields.empty() ? std::nullopt : ReadNumber(fields[0]);
    if (!mhz || !(*mhz > 0))
        throw NecOutputError("unreadable frequency line: " + std::string(line));
    return *mhz;
}

// The numbers of a line, or nothing when a field is not a number or the
// count differs from `count`.
std::optional<std::vector<double>> Numbers(std::string_view line, std::size_t count) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != count) return std::nullopt;
    std::vector<double> values;
    for (std::string_view field : fields) {
        const std::optional<double> value = ReadNumber(field);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::complex<double> ComplexAt(const std::vector<double>& values, std::size_t column) {
    return {values[column], values[column + 1]};
}

// Reads the rows of a current table, after its mark: the heading lines,
// then one row per printed segment up to the first line that is not one.
std::vector<SegmentCurrent> ReadCurrentTable(Lines& lines) {
    std::vector<SegmentCurrent> rows;
    while (const std::optional<std::string_view> line = lines.Next()) {
        const std::optional<std::vector<double>> values = Numbers(*line, kCurrentColumns);
        const std::optional<int> tag = values ? WholeNumber((*values)[1]) : std::nullopt;
        const std::optional<int> segment = values ? WholeNumber((*values)[0]) : std::nullopt;
        if (tag && segment) {
            rows.push_back({*tag, *segment, ComplexAt(*values, kSegmentCurrentColumn)});
        } else if (!rows.empty()) {
            break;
        }
    }
    return rows;
}

std::complex<double> Phasor(double magnitude, double phase_deg) {
    return std::polar(magnitude, phase_deg * std::numbers::pi / 180.0);
}

// One row of a pattern table, or nothing when the line is not one.
std::optional<FarFieldSample> PatternRow(std::string_view line) {
    std::vector<std::string_view> fields = Fields(line);
    const std::size_t with_sense = kPatternNumbersBeforeSense + 1 + kPatternFieldNumbers;
    if (fields.size() == with_sense) {
        fields.erase(fields.begin() + kPatternNumbersBeforeSense);
    } else if (fields.size() != with_sense - 1) {
        return std::nullopt;
    }
    std::vector<double> values;
    for (std::string_view field : fields) {
        const std::optional<double> value = ReadNumber(field);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    const std::size_t e = kPatternNumbersBeforeSense;
    return FarFieldSample{values[0], values[1], Phasor(values[e], values[e + 1]),
                          Phasor(values[e + 2], values[e + 3])};
}

// Reads the rows of a pattern table, after its mark: the heading lines,
// then one row per direction up to the first line that is not one.
std::vector<FarFieldSample> ReadPatternTable(Lines& lines) {
    std::vector<FarFieldSample> rows;
    while (const std::optional<std::string_view> line = lines.Next()) {
        if (const std::optional<FarFieldSample> row = PatternRow(*line)) {
            rows.push_back(*row);
        } else if (!rows.empty()) {
            break;
        }
    }
    return rows;
}

}  // namespace

std::vector<NecSolution> ParseNecSolutions(std::string_view listing) {
    std::vector<NecSolution> solutions;
    std::optional<double> frequency;
    Lines lines(listing);
    while (const std::optional<std::string_view> line = lines.Next()) {
        if (line->find(kFrequencyMark) != std::string_view::npos) {
            frequency = FrequencyOf(*line);
        } else if (line->find(kInputTableMark) != std::string_view::npos) {
            if (!frequency) throw NecOutputError("input parameters without a frequency");
            for (int i = 0; i < kHeadingLines; ++i) lines.Next();
            const std::optional<std::string_view> row = lines.Next();
            if (!row) break;
            const std::optional<std::vector<double>> values = Numbers(*row, kInputColumns);
            const std::optional<int> tag =
                values ? WholeNumber((*values)[kTagColumn]) : std::nullopt;
            if (!tag) throw NecOutputError("unreadable input parameters: " + std::string(*row));
            solutions.push_back({*frequency,
                                 *tag,
                                 ComplexAt(*values, kVoltageColumn),
                                 ComplexAt(*values, kCurrentColumn),
                                 ComplexAt(*values, kResistanceColumn),
                                 {},
                                 {}});
        } else if (line->find(kCurrentTableMark) != std::string_view::npos && !solutions.empty()) {
            solutions.back().currents = ReadCurrentTable(lines);
        } else if (line->find(kPatternTableMark) != std::string_view::npos && !solutions.empty()) {
            solutions.back().far_field = ReadPatternTable(lines);
        }
    }
    return solutions;
}

}  // namespace vantor::design
