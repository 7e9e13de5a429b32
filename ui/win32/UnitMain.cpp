/*
 * Builds the window from the layout tables and turns the text of its entry field into result
 * labels. Construction makes the fonts, the window and then the controls, since each step uses the
 * one before. A button click or an Enter caught by a subclass procedure reaches ClickCalculate,
 * which runs BpCalculeClick; that computes every text and hands each to SetLabelText. The form's
 * user data holds its TFormMain, while a label's holds an index into both fonts_ and kTextStyles,
 * on which painting and measuring rely. A density change remakes fonts and diagram, then runs
 * PlaceControls again.
 */
#include "UnitMain.h"

#include <commctrl.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "diagram_picture.h"
#include "entry_filter.h"
#include "field_and_button.h"
#include "form_frame.h"
#include "label_extent.h"
#include "result_label_texts.h"
#include "vantor/overflow.h"
#include "vantor/result_texts.h"
#include "win32_text.h"
#include "window_centring.h"
#include "window_layout.h"

#ifndef WM_DPICHANGED
// Headers set for an older target Windows leave this message out, and Dispatch handles it in any
// case.
#define WM_DPICHANGED 0x02E0
#endif

// WM_DESTROY compares the form with this pointer, so a form that was never assigned here closes
// without ending the message loop.
TFormMain* FormMain = nullptr;

namespace {

namespace ui = vantor::ui;

// The fonts in fonts_, in this order.
enum FontIndex { kWindow, kPrompt, kEntry, kTitle, kResult };
// Runs parallel to fonts_: CreateFonts walks both with one index, so a new font needs an entry
// here, in FontIndex and in the array's size.
constexpr ui::TextStyle kTextStyles[] = {ui::kWindowFont, ui::kPromptFont, ui::kEntryFont,
                                         ui::kTitleFont, ui::kResultFont};

// The system colour is asked for at each call, so a changed Windows colour shows at the next
// painting.
COLORREF ToColorRef(const ui::TextStyle& style) {
    if (style.systemTextColour) return GetSysColor(COLOR_WINDOWTEXT);
    return RGB(style.colour.red, style.colour.green, style.colour.blue);
}

// A label keeps the index of its font in its user data.
int LabelFontIndex(HWND label) { return int(GetWindowLongPtrW(label, GWLP_USERDATA)); }

// Only for the form's own window: a label keeps a font index in the same slot. Null before
// WM_NCCREATE and after WM_NCDESTROY.
TFormMain* FormOf(HWND window) {
    return reinterpret_cast<TFormMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

// Labels paint the picture's pixels under their text themselves, so they
// never depend on the order in which overlapping windows are painted.
LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                           DWORD_PTR reference) {
    auto* form = reinterpret_cast<TFormMain*>(reference);
    switch (message) {
        // Claims the background as erased, because WM_PAINT covers the whole update area itself;
        // erasing first would flicker.
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(label, &paint);
            RECT bounds;
            GetWindowRect(label, &bounds);
            // The diagram's bounds are in the form's client pixels, so the label's rectangle is
            // brought into the same coordinates.
            MapWindowPoints(nullptr, form->handle_, reinterpret_cast<POINT*>(&bounds), 2);
            RECT client;
            GetClientRect(label, &client);
            POINT oldOrigin;
            // Lets PaintDiagram draw in form coordinates on the label's own surface: with the
            // label at (40, 30), the form's point (50, 35) lands on the label's pixel (10, 5).
            SetViewportOrgEx(dc, -bounds.left, -bounds.top, &oldOrigin);
            RECT area = paint.rcPaint;
            OffsetRect(&area, bounds.left, bounds.top);
            PaintDiagram(dc, area, form->ImageVantor, form->face_);
            // The text is drawn in the label's coordinates, so the origin must be back before
            // DrawTextW.
            SetViewportOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
            const int font = LabelFontIndex(label);
            const HGDIOBJ old = SelectObject(dc, form->fonts_[size_t(font)]);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, ToColorRef(kTextStyles[font]));
            const std::wstring text = vantor::win32::WindowText(label);
            DrawTextW(dc, text.c_str(), int(text.size()), &client,
                      DT_LEFT | DT_TOP | DT_SINGLELINE);
            SelectObject(dc, old);
            EndPaint(label, &paint);
            return 0;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(label, LabelProc, 0);
            break;
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

// The label must be a direct child of the form, as the form is found through its parent. Its font
// index picks the font that measures the new text.
void SetLabelText(HWND label, const std::wstring& text) {
    // An unchanged text costs neither measuring nor repainting.
    if (vantor::win32::WindowText(label) == text) return;
    SetWindowTextW(label, text.c_str());
    const TFormMain* form = FormOf(GetParent(label));
    const SIZE extent =
        vantor::win32::LabelExtent(form->fonts_[size_t(LabelFontIndex(label))], text);
    // The corner stays; the form paints again what the label leaves.
    SetWindowPos(label, nullptr, 0, 0, extent.cx, extent.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A new text of the same extent moves no edge, so the resize alone would not ask for a
    // repaint.
    InvalidateRect(label, nullptr, FALSE);
}

TFormMain::TFormMain(HINSTANCE instance, UINT dpi)
    : instance_(instance), dpi_(dpi != 0 ? dpi : ScreenDpi()) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterFormClass(instance_, WindowProc);
    // A system brush belongs to Windows, which is why the destructor leaves it alone.
    face_ = GetSysColorBrush(COLOR_BTNFACE);
    CreateFonts();

    const SIZE outer =
        OuterSize(Scaled(ui::kClientSize.width), Scaled(ui::kClientSize.height), dpi_);
    const std::wstring caption = vantor::win32::Widen(ui::kCaption);
    // Passing `this` lets WindowProc set handle_ during WM_NCCREATE, so messages sent while this
    // call still runs already find the form. The style has no WS_VISIBLE; the window stays hidden
    // until Show.
    handle_ = CreateWindowExW(kFormExStyle, kFormClass, caption.c_str(), kFormStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, outer.cx, outer.cy, nullptr, nullptr, instance_, this);
    SendMessageW(handle_, WM_SETFONT, WPARAM(fonts_[kWindow]), FALSE);
    CreateControls();
    FormCreate();
}

// The window goes first: its last messages still run through this object, and its controls use the
// fonts until they are gone. If the user has closed it already, handle_ is null and only the fonts
// and the bitmap are left to free.
TFormMain::~TFormMain() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
    for (HFONT font : fonts_) DeleteObject(font);
    if (ImageVantor.bitmap != nullptr) DeleteObject(ImageVantor.bitmap);
}

// Overwrites the handles in fonts_ without deleting them, so a caller that runs it again must keep
// the old ones and delete them later.
void TFormMain::CreateFonts() {
    for (size_t i = 0; i < fonts_.size(); ++i) {
        LOGFONTW font{};
        // A negative height asks for the height of the characters without internal leading. A 16
        // pixel style at 144 dpi gives -24.
        font.lfHeight = -Scaled(kTextStyles[i].pixelHeight);
        font.lfWeight = kTextStyles[i].bold ? FW_BOLD : FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        font.lfOutPrecision = OUT_DEFAULT_PRECIS;
        font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        font.lfQuality = DEFAULT_QUALITY;
        font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
        const std::wstring face = vantor::win32::Widen(ui::kFaceName);
        // Copies at most LF_FACESIZE - 1 characters into the zeroed structure, so the name keeps
        // its terminator even when it is cut.
        face.copy(font.lfFaceName, LF_FACESIZE - 1);
        fonts_[i] = CreateFontIndirectW(&font);
    }
}

// MulDiv rounds to the nearest pixel: at 120 dpi, 13 becomes 16 (from 16.25) and 15 becomes 19
// (from 18.75).
int TFormMain::Scaled(int designPixels) const { return MulDiv(designPixels, int(dpi_), 96); }

// Takes the corner in design pixels. The label starts with no size and gets its extent once the
// font is known; the font index is stored before the subclass is set, since LabelProc reads it
// when painting.
HWND TFormMain::MakeLabel(int id, int left, int top, int fontIndex, const std::wstring& text) {
    HWND label = CreateWindowExW(
        0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, Scaled(left),
        Scaled(top), 0, 0, handle_, reinterpret_cast<HMENU>(INT_PTR(id)), instance_, nullptr);
    SetWindowLongPtrW(label, GWLP_USERDATA, fontIndex);
    SendMessageW(label, WM_SETFONT, WPARAM(fonts_[size_t(fontIndex)]), FALSE);
    // The subclass keeps a bare pointer to the form, so the form must outlive its labels.
    SetWindowSubclass(label, LabelProc, 0, reinterpret_cast<DWORD_PTR>(this));
    const SIZE extent = vantor::win32::LabelExtent(fonts_[size_t(fontIndex)], text);
    SetWindowPos(label, nullptr, 0, 0, extent.cx, extent.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return label;
}

// Creation order is the order of the controls in the layout; the field and
// the button then go right behind the prompt, so that a screen reader names
// the field by the prompt and Tab goes from the field to the button.
void TFormMain::CreateControls() {
    LabelQuestion =
        MakeLabel(kLabelQuestionId, ui::kQuestionLabel.corner.x, ui::kQuestionLabel.corner.y,
                  kPrompt, vantor::win32::Widen(ui::kQuestionLabel.text));
    // The diagram takes second place in the creation order but has no window, so no control
    // carries the id 2.
    ImageVantor = LoadDiagram(instance_, dpi_);
    // The id comes from the table by name, not from the order of the calls below. An empty text
    // still gets the height of a line, as LabelExtent measures a space for it.
    const auto result = [this](const char* name) {
        const ui::ResultLabel& label = ui::ResultLabelByName(name);
        const ui::Point corner = ui::ResultLabelCorner(label);
        return MakeLabel(ResultLabelId(name), corner.x, corner.y, label.title ? kTitle : kResult,
                         L"");
    };
    LabelB1 = result("LabelB1");
    LabelB2 = result("LabelB2");
    LabelA1 = result("LabelA1");
    LabelA2 = result("LabelA2");
    LabelH = result("LabelH");
    LabelT = result("LabelT");
    LabelH2 = result("LabelH2");
    LabelTitre = result("LabelTitre");
    LabelL1 = result("LabelL1");
    LabelL2 = result("LabelL2");
    LabelMhz = MakeLabel(kLabelMhzId, ui::kMhzLabel.corner.x, ui::kMhzLabel.corner.y, kPrompt,
                         vantor::win32::Widen(ui::kMhzLabel.text));

    const ui::EntryField& field = ui::kEntryField;
    EditFr =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", vantor::win32::Widen(field.text).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, 0, 0, 0, 0,
                        handle_, reinterpret_cast<HMENU>(INT_PTR(kEditFrId)), instance_, nullptr);
    SendMessageW(EditFr, WM_SETFONT, WPARAM(fonts_[kEntry]), FALSE);
    // The limit holds for typed and pasted text, but not for text set with SetWindowTextW.
    SendMessageW(EditFr, EM_SETLIMITTEXT, WPARAM(field.maxLength), 0);
    SetWindowSubclass(EditFr, EditProc, 0, reinterpret_cast<DWORD_PTR>(this));

    const ui::PushButton& button = ui::kCalculateButton;
    BpCalcule =
        CreateWindowExW(0, L"BUTTON", vantor::win32::Widen(button.caption).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, handle_,
                        reinterpret_cast<HMENU>(INT_PTR(kBpCalculeId)), instance_, nullptr);
    SendMessageW(BpCalcule, WM_SETFONT, WPARAM(fonts_[kWindow]), FALSE);
    SetWindowSubclass(BpCalcule, ButtonProc, 0, reinterpret_cast<DWORD_PTR>(this));

    // The second argument is the window to go behind, so the field must have its place before the
    // button is put after it.
    SetWindowPos(EditFr, LabelQuestion, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(BpCalcule, EditFr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PlaceControls();
}

// Places and sizes every control for the window's density; again when the
// window moves to a display of another density.
void TFormMain::PlaceControls() {
    // Measures with the current fonts_ and the label's present text, so new fonts must exist
    // before this runs.
    const auto place = [this](HWND label, ui::Point corner) {
        const SIZE extent = vantor::win32::LabelExtent(fonts_[size_t(LabelFontIndex(label))],
                                                       vantor::win32::WindowText(label));
        SetWindowPos(label, nullptr, Scaled(corner.x), Scaled(corner.y), extent.cx, extent.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(LabelQuestion, ui::kQuestionLabel.corner);
    place(LabelMhz, ui::kMhzLabel.corner);
    for (const ui::ResultLabel& label : ui::kResultLabelTable)
        place(GetDlgItem(handle_, ResultLabelId(label.name)), ui::ResultLabelCorner(label));

    const ui::EntryField& field = ui::kEntryField;
    // The field's height follows its font: a text height of 20 pixels with a heightOverText of 8
    // at 120 dpi gives 20 + 10 = 30.
    TEXTMETRICW metrics{};
    HDC dc = GetDC(handle_);
    const HGDIOBJ old = SelectObject(dc, fonts_[kEntry]);
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(handle_, dc);
    SetWindowPos(EditFr, nullptr, Scaled(field.corner.x), Scaled(field.corner.y),
                 Scaled(field.width), metrics.tmHeight + Scaled(field.heightOverText),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const ui::PushButton& button = ui::kCalculateButton;
    SetWindowPos(BpCalcule, nullptr, Scaled(button.corner.x), Scaled(button.corner.y),
                 Scaled(button.size.width), Scaled(button.size.height),
                 SWP_NOZORDER | SWP_NOACTIVATE);

    // The field lies over the prompt's end should the prompt reach it.
    RECT prompt;
    // These are screen coordinates, but only their differences are used below.
    GetWindowRect(LabelQuestion, &prompt);
    // With the prompt at x = 10 and the field at x = 210, the room at 120 dpi is 250 pixels, and a
    // prompt 260 wide is cut to 250.
    const int room = Scaled(field.corner.x - ui::kQuestionLabel.corner.x);
    if (prompt.right - prompt.left > room)
        SetWindowPos(LabelQuestion, nullptr, 0, 0, room, prompt.bottom - prompt.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormMain::Show() {
    // The primary display is the one at (0, 0) on Windows.
    RECT frame;
    GetWindowRect(handle_, &frame);
    const ui::Point corner = ui::CentredCorner(
        {{0, 0}, {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}},
        {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)},
        {frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(handle_, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(handle_, SW_SHOW);
    SetForegroundWindow(handle_);
    FocusControl(EditFr);
}

// The handle stays the form's property and is valid only until the next density change, which
// deletes it.
HFONT TFormMain::FontOf(HWND control) const {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

// Meant for labels alone: the field and the button store no font index.
COLORREF TFormMain::TextColourOf(HWND label) const {
    return ToColorRef(kTextStyles[LabelFontIndex(label)]);
}

// Must follow CreateControls, because the labels are looked up by id.
void TFormMain::FormCreate() {
    for (const ui::ResultLabel& label : ui::kResultLabelTable)
        SetLabelText(GetDlgItem(handle_, ResultLabelId(label.name)), L"");
}

// An exception from the calculation leaves before any label is touched, so the earlier results
// stay; ClickCalculate is the caller that reports it.
void TFormMain::BpCalculeClick() {
    // The core reads and writes numbers with '.' itself, whatever the locale.
    const std::optional<vantor::ResultTexts> texts =
        vantor::CalculateResultTexts(vantor::win32::Narrow(vantor::win32::WindowText(EditFr)));
    // Text that does not read as a frequency leaves the earlier results in place, without a
    // message.
    if (!texts) return;
    // Every text is complete before the first label changes; the labels are
    // painted once the handler returns, so all ten change together.
    for (const ui::ResultLabelText& shown : ui::ResultLabelTexts(*texts))
        SetLabelText(GetDlgItem(handle_, ResultLabelId(shown.name)),
                     vantor::win32::Widen(shown.text));
}

// Key is both input and output: EditProc drops the character when it comes back as 0, and
// otherwise passes on the code left here.
void TFormMain::EditFrKeyPress(HWND /*Sender*/, wchar_t& Key) {
    const vantor::ui::FilteredKey filtered = vantor::ui::FilterEntryKey(char16_t(Key));
    // The calculation runs while the Enter is still pending; the Enter is
    // dropped afterwards whether it succeeded or its error was reported.
    if (filtered.calculate) ClickCalculate();
    Key = wchar_t(filtered.code);
}

// A click, Enter in the field and Enter on the button all meet here, so errors are reported in one
// place.
void TFormMain::ClickCalculate() {
    // No exception may unwind through the system's window procedures.
    try {
        BpCalculeClick();
    } catch (const std::exception& error) {
        const std::wstring text = vantor::win32::Widen(vantor::MessageWithFullStop(error.what()));
        MessageBoxW(handle_, text.c_str(), L"Vantor", MB_OK | MB_ICONERROR);
    }
}

LRESULT CALLBACK TFormMain::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<TFormMain*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    TFormMain* form = FormOf(window);
    // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE has stored the form; they
    // get the default handling.
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->Dispatch(message, wParam, lParam);
}

LRESULT TFormMain::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(handle_, &paint);
            // WS_CLIPCHILDREN keeps this out of the controls' areas, so each label has to paint
            // its own piece of the diagram.
            PaintDiagram(dc, paint.rcPaint, ImageVantor, face_);
            EndPaint(handle_, &paint);
            return 0;
        }
        case WM_CTLCOLOREDIT:
            if (reinterpret_cast<HWND>(lParam) == EditFr) {
                const HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, ToColorRef(vantor::ui::kEntryField.font));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                // A system brush again, so nobody has to delete it.
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_COMMAND:
            // Covers the mouse and the space bar; Enter on the button comes through ButtonProc
            // instead.
            if (reinterpret_cast<HWND>(lParam) == BpCalcule && HIWORD(wParam) == BN_CLICKED) {
                ClickCalculate();
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // The focus comes back to the control that had it; the field
            // then has its whole text selected again.
            if (LOWORD(wParam) != WA_INACTIVE) {
                // Before the first deactivation the property does not exist, so the null handle
                // leads to the field.
                HWND focus = reinterpret_cast<HWND>(GetPropW(handle_, L"VantorFocus"));
                FocusControl(focus == BpCalcule ? BpCalcule : EditFr);
                // Skips DefWindowProcW, which would move the focus to the form itself.
                return 0;
            }
            SetPropW(handle_, L"VantorFocus", GetFocus());
            break;
        case WM_DPICHANGED: {
            // On a display of another density everything is made again for
            // it: fonts, places, the diagram; Windows proposes the frame.
            dpi_ = HIWORD(wParam);
            // The old fonts are kept until every control has its new one, as a control must not
            // hold a deleted font.
            const std::array<HFONT, 5> previous = fonts_;
            CreateFonts();
            SendMessageW(handle_, WM_SETFONT, WPARAM(fonts_[kWindow]), FALSE);
            for (HWND child = GetWindow(handle_, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                // The field and the button are told apart by handle because only labels keep a
                // font index in their user data.
                const HFONT font = child == EditFr      ? fonts_[kEntry]
                                   : child == BpCalcule ? fonts_[kWindow]
                                                        : fonts_[size_t(LabelFontIndex(child))];
                SendMessageW(child, WM_SETFONT, WPARAM(font), FALSE);
            }
            for (HFONT font : previous) DeleteObject(font);
            if (ImageVantor.bitmap != nullptr) DeleteObject(ImageVantor.bitmap);
            ImageVantor = LoadDiagram(instance_, dpi_);
            // Comes after the new dpi_ and fonts_, since it scales with the one and measures with
            // the others.
            PlaceControls();
            const auto* frame = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(handle_, nullptr, frame->left, frame->top, frame->right - frame->left,
                         frame->bottom - frame->top, SWP_NOZORDER | SWP_NOACTIVATE);
            // The diagram under the labels has changed too, so the children are repainted even
            // where their own size did not change.
            RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            return 0;
        }
        case WM_DESTROY:
            // A window property has to be removed before its window is gone.
            RemovePropW(handle_, L"VantorFocus");
            if (this == FormMain) PostQuitMessage(0);
            break;
        // The last message the window gets. Clearing the user data cuts it off from the object,
        // and the null handle_ tells the destructor that there is nothing to destroy; the copy
        // serves the final default call.
        case WM_NCDESTROY: {
            HWND window = handle_;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            handle_ = nullptr;
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// Table index plus 3, so the first entry gives 3 and the tenth 12.
int ResultLabelId(std::string_view name) {
    const auto& table = vantor::ui::kResultLabelTable;
    for (size_t i = 0; i < table.size(); ++i)
        if (name == table[i].name) return int(i) + 3;
    return 0;
}
