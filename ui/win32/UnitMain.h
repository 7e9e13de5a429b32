// The program's one window on Windows, in plain Win32 controls: the
// frequency field, the button, the antenna diagram and the ten result labels
// laid over it. Places, fonts and texts come from window_layout.h.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "diagram_picture.h"

// Control ids: each control's place in creation order, from 1, so that
// another program finds them with GetDlgItem.
inline constexpr int kLabelQuestionId = 1;
inline constexpr int kLabelMhzId = 13;
inline constexpr int kEditFrId = 14;
inline constexpr int kBpCalculeId = 15;
// A result label's id: 3 to 12, in the order of the shared table; 0 for a
// name that is not a result label's.
int ResultLabelId(std::string_view name);

class TFormMain {
  public:
    // Creates the window, hidden, with its fifteen controls, at `dpi` (96
    // for the design size; 0 asks the screen), then runs FormCreate.
    explicit TFormMain(HINSTANCE instance, UINT dpi = 0);
    ~TFormMain();
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    // Places the window on the primary display, shows it and puts the
    // focus in EditFr with its whole text selected.
    void Show();

    HWND Handle() const { return handle_; }
    UINT Dpi() const { return dpi_; }

    // Controls, in creation order.
    HWND LabelQuestion = nullptr;
    TImage ImageVantor;
    HWND LabelB1 = nullptr;
    HWND LabelB2 = nullptr;
    HWND LabelA1 = nullptr;
    HWND LabelA2 = nullptr;
    HWND LabelH = nullptr;
    HWND LabelT = nullptr;
    HWND LabelH2 = nullptr;
    HWND LabelTitre = nullptr;
    HWND LabelL1 = nullptr;
    HWND LabelL2 = nullptr;
    HWND LabelMhz = nullptr;
    HWND EditFr = nullptr;
    HWND BpCalcule = nullptr;

    // The calculation: reads the field, and writes the ten labels when its
    // text reads as a frequency. Lets vantor::EOverflow pass to its caller.
    void BpCalculeClick();
    // Every character typed into EditFr passes here before the field sees it.
    void EditFrKeyPress(HWND Sender, wchar_t& Key);
    // Runs once at the end of construction: empties the result labels.
    void FormCreate();

    // The button's click operation: runs BpCalculeClick as a click does,
    // and reports an error that escapes it in the error box.
    void ClickCalculate();

    // The font handle of a label, the field or the button.
    HFONT FontOf(HWND control) const;
    // A label's text colour.
    COLORREF TextColourOf(HWND label) const;

  private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    HWND MakeLabel(int id, int left, int top, int fontIndex, const std::wstring& text);
    void CreateFonts();
    void CreateControls();
    void PlaceControls();
    friend LRESULT CALLBACK LabelProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    friend void SetLabelText(HWND label, const std::wstring& text);

    int Scaled(int designPixels) const;

    HINSTANCE instance_;
    UINT dpi_;
    HWND handle_ = nullptr;
    // Window, prompt, entry, title, result: the five fonts of the layout.
    std::array<HFONT, 5> fonts_{};
    HBRUSH face_ = nullptr;
};

// The program's window, set by the entry point.
extern TFormMain* FormMain;

// Writes a label's text and sizes it to that text; the area that it leaves
// is painted again, so a shorter text leaves no trace.
void SetLabelText(HWND label, const std::wstring& text);
