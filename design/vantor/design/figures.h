// Every figure the design check reports, named once with its unit and its
// format. The command line's report, the plot's key, the design window and
// the sheet write each number through this table, in the user's language:
// English or French (without accents, as the calculator's window).
#pragma once

#include <string>

namespace vantor::design {

enum class Language { kEnglish, kFrench };

struct Figure {
    const char* english;  // the figure's name in a heading
    const char* french;
    const char* english_unit;  // after the number and a space; "" for none
    const char* french_unit;
    int decimals;  // after the point, rounded as FormatDecimals does
    double scale;  // the stored value times this is written (100: a share in %)
};

inline constexpr Figure kFrequencyFigure{"MHz", "MHz", "MHz", "MHz", 3, 1.0};
inline constexpr Figure kResistanceFigure{"R ohms", "R (ohms)", "ohms", "ohms", 1, 1.0};
inline constexpr Figure kReactanceFigure{"X ohms", "X (ohms)", "ohms", "ohms", 1, 1.0};
inline constexpr Figure kVswrFigure{"VSWR", "ROS", "", "", 2, 1.0};
// The share of the range (0 to 1) where the VSWR stays under 2:1 or 3:1.
inline constexpr Figure kRangeShareFigure{
    "Share of the range", "Part de la gamme", "%", "%", 1, 100.0};
// The share (0 to 1) of the power fed to the antenna that the load resistor takes.
inline constexpr Figure kResistorShareFigure{"Load %", "Charge %", "%", "%", 1, 100.0};
inline constexpr Figure kWattsFigure{"W", "W", "W", "W", 0, 1.0};
// The voltage across the load resistor, to the volt: resistors are rated in
// whole volts at best, and the share it comes from is a model's, good to a
// few parts in a thousand (a volt in 340).
inline constexpr Figure kVoltsFigure{"V", "V", "V", "V", 0, 1.0};

// The power budget and the pattern (band_radiation.h): shares (0 to 1) of
// the power fed to the antenna, gains, and directions.
inline constexpr Figure kRadiatedShareFigure{"Radiated %", "Rayonne %", "%", "%", 1, 100.0};
inline constexpr Figure kBudgetResistorFigure{"Resistor %", "Resistance %", "%", "%", 1, 100.0};
inline constexpr Figure kGroundShareFigure{"Ground and wire %", "Sol et fil %", "%", "%", 1, 100.0};
inline constexpr Figure kGainFigure{"dBi", "dBi", "dBi", "dBi", 1, 1.0};
inline constexpr Figure kAngleFigure{"deg", "degres", "degrees", "degres", 0, 1.0};
inline constexpr Figure kFrontToSideFigure{"F/S dB", "AV/C dB", "dB", "dB", 1, 1.0};
// What the load resistor costs (band_radiation.h ResistorCost), dB.
inline constexpr Figure kResistorCostFigure{
    "Resistor's cost dB", "Cout de la resistance dB", "dB", "dB", 1, 1.0};

// The number alone: `value` times the scale with the figure's decimals, '.'
// whatever the locale; an infinite value (or NaN) is "inf" (English) or
// "infini".
//   (kVswrFigure, 1.234) -> "1.23"     (kRangeShareFigure, 0.8765) -> "87.7"
//   (kVswrFigure, inf, kFrench) -> "infini"
std::string FigureNumber(const Figure& figure, double value,
                         Language language = Language::kEnglish);

// The number and its unit: (kFrequencyFigure, 7.1) -> "7.100 MHz";
// (kFrequencyFigure, 7.1, kFrench) -> "7.100 MHz"; (kVswrFigure, 2) -> "2.00".
std::string FigureText(const Figure& figure, double value, Language language = Language::kEnglish);

// The figure's name in `language`.
const char* FigureName(const Figure& figure, Language language);

}  // namespace vantor::design
