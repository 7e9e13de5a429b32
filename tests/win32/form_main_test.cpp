// The Windows window made in this process, as the program makes it, on a
// real desktop (Wine on an X server): what another process cannot read,
// such as fonts, styles and exact rectangles, is checked here.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "UnitMain.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace {

struct Form : ::testing::Test {
    Form() : form(GetModuleHandleW(nullptr), 96) { form.Show(); }

    // Lets the window handle what was posted and paint.
    static void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    RECT ClientRect(HWND control) const {
        RECT rect;
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    static std::wstring Text(HWND control) {
        wchar_t text[256] = {};
        GetWindowTextW(control, text, 256);
        return text;
    }

    void Type(const std::wstring& keys) {
        for (wchar_t key : keys) SendMessageW(form.EditFr, WM_CHAR, key, 1);
    }

    TFormMain form;
};

LOGFONTW FontRecord(HFONT font) {
    LOGFONTW record{};
    GetObjectW(font, sizeof record, &record);
    return record;
}

TEST_F(Form, IsAFixedToolWindowWithCloseButtonOnlyAndItsOwnTaskbarEntry) {
    const LONG_PTR style = GetWindowLongPtrW(form.Handle(), GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_EQ(exStyle & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW), WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), nullptr);
    EXPECT_EQ(Text(form.Handle()), L" Calculs pour antennes Vantor");
}

TEST_F(Form, HasItsClientSizeAndIsCentredOnThePrimaryDisplay) {
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, 678);
    EXPECT_EQ(client.bottom, 539);
    RECT frame;
    GetWindowRect(form.Handle(), &frame);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2);
}

TEST_F(Form, PlacesEachControlWithItsFontAndColour) {
    struct Row {
        HWND control;
        POINT corner;
        int fontHeight;
        bool bold;
        COLORREF colour;  // of a label's text
    };
    const COLORREF navy = RGB(0, 0, 0x80), purple = RGB(0x80, 0, 0x80), black = RGB(0, 0, 0);
    const std::vector<Row> rows{
        {form.LabelQuestion, {13, 8}, -16, true, navy},
        {form.LabelMhz, {427, 8}, -16, true, navy},
        {form.LabelTitre, {192, 45}, -15, true, purple},
        {form.LabelA1, {192, 85}, -15, false, black},
        {form.LabelA2, {520, 269}, -15, false, black},
        {form.LabelB1, {112, 277}, -15, false, black},
        {form.LabelB2, {344, 405}, -15, false, black},
        {form.LabelT, {392, 181}, -15, false, black},
        {form.LabelH, {72, 340}, -15, false, black},
        {form.LabelH2, {72, 365}, -15, false, black},
        {form.LabelL1, {445, 95}, -15, false, black},
        {form.LabelL2, {457, 116}, -15, false, black},
        {form.EditFr, {343, 5}, -16, true, black},
        {form.BpCalcule, {536, 7}, -11, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "control id " << GetDlgCtrlID(row.control));
        const RECT rect = ClientRect(row.control);
        EXPECT_EQ(rect.left, row.corner.x);
        EXPECT_EQ(rect.top, row.corner.y);
        const LOGFONTW font = FontRecord(form.FontOf(row.control));
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
        EXPECT_EQ(font.lfHeight, row.fontHeight);
        EXPECT_EQ(font.lfWeight, row.bold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
        if (row.control != form.EditFr && row.control != form.BpCalcule) {
            EXPECT_EQ(form.TextColourOf(row.control), row.colour);
        }
    }
    const RECT field = ClientRect(form.EditFr);
    EXPECT_EQ(field.right - field.left, 78);
    EXPECT_EQ(field.bottom - field.top, 27);
    const RECT button = ClientRect(form.BpCalcule);
    EXPECT_EQ(button.right - button.left, 121);
    EXPECT_EQ(button.bottom - button.top, 25);
}

TEST_F(Form, FieldAndButtonAreWhatTheyShouldBe) {
    const LONG_PTR field = GetWindowLongPtrW(form.EditFr, GWL_STYLE);
    EXPECT_TRUE(field & ES_RIGHT);
    EXPECT_TRUE(field & WS_TABSTOP);
    EXPECT_TRUE(GetWindowLongPtrW(form.EditFr, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(SendMessageW(form.EditFr, EM_GETLIMITTEXT, 0, 0), 6);
    const LONG_PTR button = GetWindowLongPtrW(form.BpCalcule, GWL_STYLE);
    EXPECT_EQ(button & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(Text(form.BpCalcule), L"Calculer .....");
    // Labels are one line each, so a text never wraps.
    EXPECT_EQ(GetWindowLongPtrW(form.LabelQuestion, GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
}

TEST_F(Form, StartsWithTheFieldFocusedAndSelectedAndTabGoesToTheButton) {
    Pump();
    EXPECT_EQ(GetFocus(), form.EditFr);
    DWORD start = 9, end = 9;
    SendMessageW(form.EditFr, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
    EXPECT_EQ(GetNextDlgTabItem(form.Handle(), form.EditFr, FALSE), form.BpCalcule);
    EXPECT_EQ(GetNextDlgTabItem(form.Handle(), form.BpCalcule, FALSE), form.EditFr);
    EXPECT_EQ(GetNextDlgTabItem(form.Handle(), form.EditFr, TRUE), form.BpCalcule);
    // A screen reader names the field by the window before it: the prompt.
    EXPECT_EQ(GetWindow(form.EditFr, GW_HWNDPREV), form.LabelQuestion);
}

// What a screen reader reads: the system's accessible object of each
// control, as Windows makes it from the window alone.
std::wstring AccessibleName(HWND control) {
    IAccessible* accessible = nullptr;
    // __uuidof: MinGW's static oleacc library gives IID_IAccessible wrong.
    if (FAILED(AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result = L"(no name)";
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        result = name;
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

TEST_F(Form, ScreenReadersNameTheFieldByThePromptAndTheOthersByTheirTexts) {
    const HRESULT com = CoInitialize(nullptr);
    SendMessageW(form.BpCalcule, BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(AccessibleName(form.EditFr), L"Frequence la plus basse pour la Vantor  :");
    EXPECT_EQ(AccessibleName(form.BpCalcule), L"Calculer .....");
    EXPECT_EQ(AccessibleName(form.LabelMhz), L"Mhz");
    EXPECT_EQ(AccessibleName(form.LabelB2), L"B = 7.04 m");
    if (SUCCEEDED(com)) CoUninitialize();
}

TEST_F(Form, ResultLabelsStartEmptyOneBlankWideAndOneLineHigh) {
    for (HWND label : {form.LabelTitre, form.LabelA1, form.LabelA2, form.LabelB1, form.LabelB2,
                       form.LabelH, form.LabelH2, form.LabelT, form.LabelL1, form.LabelL2}) {
        EXPECT_EQ(Text(label), L"");
        const RECT rect = ClientRect(label);
        EXPECT_GT(rect.right - rect.left, 0);
        EXPECT_LT(rect.right - rect.left, 8);
        EXPECT_EQ(rect.bottom - rect.top, 18);
    }
}

TEST_F(Form, FilterKeepsTypingToADecimalNumber) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* field;
    };
    const Case cases[] = {
        {L"7,1", L"7.1"},                     // a comma becomes a point, replacing the selection
        {L"1x -e+\x1b", L"1"},                // letters, signs, blank, Escape dropped
        {L"12\b3", L"13"},                    // Backspace passes
        {L"1234567", L"123456"},              // the field holds six characters
        {L"\x01\x03\x16\x18\x1a", L"7.100"},  // Ctrl+A, C, V, X, Z as characters
        {L"\xe9\x20ac", L"7.100"},            // above 127 and above 255
    };
    for (const Case& c : cases) {
        SetWindowTextW(form.EditFr, L"7.100");
        SendMessageW(form.EditFr, EM_SETSEL, 0, -1);
        Type(c.typed);
        EXPECT_EQ(Text(form.EditFr), c.field)
            << "typed " << ::testing::PrintToString(std::wstring(c.typed));
    }
}

TEST_F(Form, EnterCalculatesAndIsDropped) {
    Type(L"\r");
    EXPECT_EQ(Text(form.EditFr), L"7.100");
    EXPECT_EQ(Text(form.LabelTitre), L"Vantor pour 7.100 Mhz a 35.500 Mhz.");
    EXPECT_EQ(Text(form.LabelA1), L"A = 0.42 m");
    EXPECT_EQ(Text(form.LabelA2), L"A = 0.42 m");
    EXPECT_EQ(Text(form.LabelB2), L"B = 7.04 m");
    EXPECT_EQ(Text(form.LabelL2), L"ou 14.930 m au total.");
}

TEST_F(Form, ButtonCalculatesAndUnreadableTextLeavesTheLabelsAsTheyWere) {
    SendMessageW(form.BpCalcule, BM_CLICK, 0, 0);
    Pump();
    ASSERT_EQ(Text(form.LabelT), L"T = 14.82 m ");
    for (const wchar_t* text : {L"", L"0", L".", L"0.000", L"7,1"}) {
        SetWindowTextW(form.EditFr, text);
        SendMessageW(form.BpCalcule, BM_CLICK, 0, 0);
        Pump();
        EXPECT_EQ(Text(form.LabelT), L"T = 14.82 m ")
            << "field " << ::testing::PrintToString(std::wstring(text));
    }
}

// Keys as the program's message loop hands them on: through the dialog
// manager first, which asks the focused control what it wants.
struct FormKeys : Form {
    void PumpAsDialog() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (IsDialogMessageW(form.Handle(), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // A key pressed and released on the focused control, with the
    // modifiers held as the thread's keyboard state says.
    void Press(UINT key, std::initializer_list<UINT> held = {}, bool alt = false) {
        BYTE state[256];
        GetKeyboardState(state);
        BYTE pressed[256];
        std::copy(std::begin(state), std::end(state), std::begin(pressed));
        for (UINT modifier : held) pressed[modifier] = 0x80;
        if (alt) pressed[VK_MENU] = 0x80;
        SetKeyboardState(pressed);
        const UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT up = alt ? WM_SYSKEYUP : WM_KEYUP;
        const LPARAM altFlag = alt ? (LPARAM(1) << 29) : 0;
        PostMessageW(GetFocus(), down, key, 1 | altFlag);
        PostMessageW(GetFocus(), up, key, 1 | altFlag | (LPARAM(3) << 30));
        PumpAsDialog();
        SetKeyboardState(state);
    }

    static std::pair<DWORD, DWORD> Selection(HWND field) {
        DWORD start = 9, end = 9;
        SendMessageW(field, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        return {start, end};
    }
};

TEST_F(FormKeys, EnterOnTheButtonCalculatesOnlyWithoutModifiers) {
    struct Case {
        const char* keys;
        std::initializer_list<UINT> held;
        bool alt;
        bool calculates;
    };
    const Case cases[] = {
        {"Shift+Enter", {VK_SHIFT}, false, false},
        {"Ctrl+Enter", {VK_CONTROL}, false, false},
        {"Alt+Enter", {}, true, false},
        {"Enter", {}, false, true},
    };
    PumpAsDialog();
    Press(VK_TAB);
    ASSERT_EQ(GetFocus(), form.BpCalcule);
    for (const Case& c : cases) {
        Press(VK_RETURN, c.held, c.alt);
        EXPECT_EQ(Text(form.LabelA1) == L"A = 0.42 m", c.calculates) << c.keys;
        EXPECT_EQ(GetFocus(), form.BpCalcule) << c.keys;
    }
}

TEST_F(FormKeys, SpaceClicksTheButtonAndArrowsMoveTheFocus) {
    PumpAsDialog();
    Press(VK_TAB);
    ASSERT_EQ(GetFocus(), form.BpCalcule);
    Press(VK_SPACE);
    EXPECT_EQ(Text(form.LabelA1), L"A = 0.42 m");
    for (UINT arrow : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) {
        SetFocus(form.BpCalcule);
        Press(arrow);
        EXPECT_EQ(GetFocus(), form.EditFr) << "arrow " << arrow;
    }
}

TEST_F(FormKeys, TabSelectsTheWholeFieldButAClickOnlyPlacesTheCaret) {
    PumpAsDialog();
    Press(VK_TAB);
    ASSERT_EQ(GetFocus(), form.BpCalcule);
    Press(VK_TAB, {VK_SHIFT});
    ASSERT_EQ(GetFocus(), form.EditFr);
    EXPECT_EQ(Selection(form.EditFr), std::make_pair(DWORD(0), DWORD(5)));

    SetFocus(form.BpCalcule);
    RECT field;
    GetClientRect(form.EditFr, &field);
    const LPARAM middle =
        MAKELPARAM((field.right - field.left) / 2, (field.bottom - field.top) / 2);
    PostMessageW(form.EditFr, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(form.EditFr, WM_LBUTTONUP, 0, middle);
    PumpAsDialog();
    ASSERT_EQ(GetFocus(), form.EditFr);
    const auto [start, end] = Selection(form.EditFr);
    EXPECT_EQ(start, end) << "a click selected " << start << " to " << end;
}

// The screen's pixels over the client rectangle `area`.
std::vector<COLORREF> ScreenPixels(HWND window, const RECT& area) {
    HDC dc = GetDC(window);
    std::vector<COLORREF> pixels;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return pixels;
}

// The diagram's own pixels over the client rectangle `area`.
std::vector<COLORREF> PicturePixels(const TImage& image, const RECT& area) {
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, image.bitmap);
    std::vector<COLORREF> pixels;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(dc, x - image.bounds.left, y - image.bounds.top));
    SelectObject(dc, old);
    DeleteDC(dc);
    return pixels;
}

TEST_F(Form, ShorterTextShrinksTheLabelAndLeavesNoTrace) {
    const auto calculate = [this](const wchar_t* text) {
        SetWindowTextW(form.EditFr, text);
        form.ClickCalculate();
        // Only what the change itself made Windows paint again.
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
    };
    calculate(L"1");
    const RECT longer = ClientRect(form.LabelT);
    const std::wstring longText = Text(form.LabelT);
    calculate(L"30");
    const RECT shorter = ClientRect(form.LabelT);
    ASSERT_LT(Text(form.LabelT).size(), longText.size());
    EXPECT_EQ(shorter.left, longer.left);
    EXPECT_EQ(shorter.top, longer.top);
    EXPECT_LT(shorter.right, longer.right);

    // Where the longer text stood and the shorter does not reach, the
    // diagram shows as it is drawn.
    const RECT left{shorter.right, longer.top, longer.right, longer.bottom};
    EXPECT_EQ(ScreenPixels(form.Handle(), left), PicturePixels(form.ImageVantor, left));
}

// Run once at the screen's own density (window_under_wine.sh runs it at
// 144 dpi too): everything scales, and the labels keep their places on the
// drawing, which is drawn for that density.
TEST(FormAtScreenDensity, ScalesEverythingAndKeepsTheLabelsOnTheDrawing) {
    TFormMain form(GetModuleHandleW(nullptr));
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(form.Dpi(), UINT(dpi));
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
    std::printf("at %d dpi\n", dpi);

    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, scaled(678));
    EXPECT_EQ(client.bottom, scaled(539));
    const RECT& picture = form.ImageVantor.bounds;
    EXPECT_EQ(picture.left, scaled(8));
    EXPECT_EQ(picture.top, scaled(38));
    EXPECT_EQ(picture.right - picture.left, scaled(658));
    EXPECT_EQ(picture.bottom - picture.top, scaled(496));
    BITMAP drawn{};
    GetObjectW(form.ImageVantor.bitmap, sizeof drawn, &drawn);
    if (dpi == 96 || dpi == 120 || dpi == 144 || dpi == 168 || dpi == 192) {
        // Drawn for this density, not stretched.
        EXPECT_EQ(drawn.bmWidth, scaled(658));
        EXPECT_EQ(drawn.bmHeight, scaled(496));
    }
    // Anchors on the drawing, as in the table at 96 dpi: (LabelT) 384, 143.
    const std::vector<std::pair<HWND, POINT>> anchors{{form.LabelT, {384, 143}},
                                                      {form.LabelTitre, {184, 7}},
                                                      {form.LabelB2, {336, 367}},
                                                      {form.LabelL2, {449, 78}}};
    for (const auto& [label, anchor] : anchors) {
        RECT rect;
        GetWindowRect(label, &rect);
        MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, scaled(8 + anchor.x));
        EXPECT_EQ(rect.top, scaled(38 + anchor.y));
        EXPECT_NEAR(rect.left - picture.left, scaled(anchor.x), 1);
    }
    LOGFONTW font{};
    GetObjectW(form.FontOf(form.LabelT), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -scaled(15));
    RECT field;
    GetWindowRect(form.EditFr, &field);
    EXPECT_EQ(field.right - field.left, scaled(78));
}

// The columns and rows a text's ink covers when drawn alone with `font`, as
// a label draws it (DrawTextW from its client's corner), measured from that
// corner; empty when nothing is drawn.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool empty = true;
};

InkBox InkOfText(HFONT font, const std::wstring& text) {
    // Room on every side, so that ink before the corner or past the advance
    // is measured rather than cut.
    const int margin = 64, width = 2048, height = 256;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT area{margin, margin, width, height};
    DrawTextW(dc, text.c_str(), int(text.size()), &area, DT_LEFT | DT_TOP | DT_SINGLELINE);
    GdiFlush();
    InkBox box;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[y * width + x] & 0xFFFFFF) == 0xFFFFFF) continue;
            if (box.empty) box = {x, y, x + 1, y + 1, false};
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    if (!box.empty) {
        box.left -= margin;
        box.right -= margin;
        box.top -= margin;
        box.bottom -= margin;
    }
    return box;
}

// Run at the screen's own density (window_under_wine.sh runs it at 96, 120,
// 144 and 192 dpi): every label is wide and high enough for all the ink of
// its text, whose last glyph may reach past the sum of the advances the
// text's extent gives. (The prompt is left out: its end may lie under the
// field, as the layout has it.)
TEST(FormAtScreenDensity, EveryLabelShowsAllTheInkOfItsText) {
    TFormMain form(GetModuleHandleW(nullptr));
    std::printf("at %u dpi\n", form.Dpi());
    for (const wchar_t* frequency : {L"7.1", L"14", L"21", L"28", L"3.5555", L"1.8", L"50"}) {
        SetWindowTextW(form.EditFr, frequency);
        SendMessageW(form.BpCalcule, BM_CLICK, 0, 0);
        for (HWND label :
             {form.LabelMhz, form.LabelTitre, form.LabelA1, form.LabelA2, form.LabelB1,
              form.LabelB2, form.LabelH, form.LabelH2, form.LabelT, form.LabelL1, form.LabelL2}) {
            wchar_t text[256] = {};
            GetWindowTextW(label, text, 256);
            SCOPED_TRACE(::testing::Message() << "at " << form.Dpi() << " dpi, "
                                              << ::testing::PrintToString(std::wstring(frequency))
                                              << " MHz, label id " << GetDlgCtrlID(label));
            const InkBox ink = InkOfText(form.FontOf(label), text);
            ASSERT_FALSE(ink.empty);
            RECT client;
            GetClientRect(label, &client);
            EXPECT_GE(ink.left, 0);
            EXPECT_GE(ink.top, 0);
            EXPECT_LE(ink.right, client.right);
            EXPECT_LE(ink.bottom, client.bottom);
        }
    }
}

// Moved to a display of 144 dpi (Windows sends WM_DPICHANGED with the frame
// it proposes): fonts, places and the diagram follow, and labels written
// before keep their texts on their places of the drawing.
TEST(FormMovedToAnotherDensity, ScalesEverythingAgain) {
    TFormMain form(GetModuleHandleW(nullptr), 96);
    SendMessageW(form.EditFr, WM_CHAR, L'\r', 1);
    const auto scaled = [](int pixels) { return MulDiv(pixels, 144, 96); };
    RECT frame{100, 100, 100 + scaled(678), 100 + scaled(539)};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(form.Handle(), GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE)));
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), LPARAM(&frame));

    EXPECT_EQ(form.Dpi(), 144u);
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, scaled(678));
    EXPECT_EQ(client.bottom, scaled(539));
    BITMAP drawn{};
    GetObjectW(form.ImageVantor.bitmap, sizeof drawn, &drawn);
    EXPECT_EQ(drawn.bmWidth, scaled(658));
    EXPECT_EQ(form.ImageVantor.bounds.left, scaled(8));
    for (HWND control : {form.LabelT, form.LabelQuestion, form.EditFr, form.BpCalcule}) {
        LOGFONTW font{};
        GetObjectW(form.FontOf(control), sizeof font, &font);
        EXPECT_LT(font.lfHeight, -scaled(10)) << "control id " << GetDlgCtrlID(control);
    }
    RECT label;
    GetWindowRect(form.LabelT, &label);
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&label), 2);
    EXPECT_EQ(label.left, scaled(392));
    EXPECT_EQ(label.top, scaled(181));
    EXPECT_NEAR(label.bottom - label.top, scaled(18), 1);  // one line of the larger face
    EXPECT_EQ(form.TextColourOf(form.LabelT), RGB(0, 0, 0));
    wchar_t text[64] = {};
    GetWindowTextW(form.LabelT, text, 64);
    EXPECT_STREQ(text, L"T = 14.82 m ");
    RECT field;
    GetWindowRect(form.EditFr, &field);
    EXPECT_EQ(field.right - field.left, scaled(78));
}

}  // namespace
