// The window's facts, in no toolkit's types: its size and caption, every
// control's place, font, colour and text, and which result text each label
// shows. Each front end (qt/, win32/) only maps these onto its toolkit, so
// that both windows read alike. Pixels are at 96 dpi.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "vantor/result_texts.h"

namespace vantor::ui {

struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr Rgb kBlack{0x00, 0x00, 0x00};
inline constexpr Rgb kNavy{0x00, 0x00, 0x80};
inline constexpr Rgb kPurple{0x80, 0x00, 0x80};

// Every text of the window is in this face.
inline constexpr std::string_view kFaceName = "Tahoma";

// A font by its em height in pixels (a negative height in a LOGFONT).
// `systemTextColour` means the desktop's window-text colour, not `colour`.
struct TextStyle {
    int pixelHeight;
    bool bold;
    Rgb colour;
    bool systemTextColour = false;
};

inline constexpr TextStyle kWindowFont{11, false, kBlack, true};  // the button's
inline constexpr TextStyle kPromptFont{16, true, kNavy};          // LabelQuestion, LabelMhz
inline constexpr TextStyle kEntryFont{16, true, kBlack};          // EditFr
inline constexpr TextStyle kTitleFont{15, true, kPurple};         // LabelTitre
inline constexpr TextStyle kResultFont{15, false, kBlack};        // the nine other results

inline constexpr Size kClientSize{678, 539};
// It begins with one blank.
inline constexpr std::string_view kCaption = " Calculs pour antennes Vantor";

// The labels and controls outside the picture. A label's size is always
// that of its text, so only its corner is given.
struct TextLabel {
    const char* name;
    Point corner;
    TextStyle font;
    std::string_view text;
};

inline constexpr TextLabel kQuestionLabel{
    "LabelQuestion", {13, 8}, kPromptFont, "Frequence la plus basse pour la Vantor  :"};
inline constexpr TextLabel kMhzLabel{"LabelMhz", {427, 8}, kPromptFont, "Mhz"};

// The field is as high as one line of its font plus 8 pixels: 27 in Tahoma.
struct EntryField {
    const char* name;
    Point corner;
    int width;
    int heightOverText;
    TextStyle font;
    std::string_view text;
    int maxLength;
};

inline constexpr EntryField kEntryField{"EditFr", {343, 5}, 78, 8, kEntryFont, "7.100", 6};

struct PushButton {
    const char* name;
    Point corner;
    Size size;
    TextStyle font;
    std::string_view caption;
};

inline constexpr PushButton kCalculateButton{
    "BpCalcule", {536, 7}, {121, 25}, kWindowFont, "Calculer ....."};

// The antenna diagram, shown unscaled at this corner of the client area.
inline constexpr Point kDiagramCorner{8, 38};
inline constexpr Size kDiagramExtent{658, 496};

// The texts of vantor::ResultTexts, one per field.
enum class ResultField { kTitre, kB, kA, kH, kH2, kT, kL1, kL2 };

struct ResultLabel {
    const char* name;   // the label's name in the window
    Point anchor;       // where its text starts: top-left corner, diagram pixels
    ResultField shows;  // the text it holds after a calculation
    bool title;         // the title line's bold purple font, else the plain black one
};

// In the window's creation order, which is also the order they paint in.
inline constexpr std::array<ResultLabel, 10> kResultLabelTable{{
    {"LabelB1", {104, 239}, ResultField::kB, false},
    {"LabelB2", {336, 367}, ResultField::kB, false},
    {"LabelA1", {184, 47}, ResultField::kA, false},
    {"LabelA2", {512, 231}, ResultField::kA, false},
    {"LabelH", {64, 302}, ResultField::kH, false},
    {"LabelT", {384, 143}, ResultField::kT, false},
    {"LabelH2", {64, 327}, ResultField::kH2, false},
    {"LabelTitre", {184, 7}, ResultField::kTitre, true},
    {"LabelL1", {437, 57}, ResultField::kL1, false},
    {"LabelL2", {449, 78}, ResultField::kL2, false},
}};

// Where a result label's text starts in the client area.
constexpr Point ResultLabelCorner(const ResultLabel& label) {
    return {kDiagramCorner.x + label.anchor.x, kDiagramCorner.y + label.anchor.y};
}

constexpr TextStyle ResultLabelTextStyle(const ResultLabel& label) {
    return label.title ? kTitleFont : kResultFont;
}

// The row of the label named `name`; throws std::invalid_argument for a
// name that is not in the table.
const ResultLabel& ResultLabelByName(std::string_view name);

// The text of `texts` that the field names.
const std::string& ResultFieldText(const ResultTexts& texts, ResultField field);

}  // namespace vantor::ui
