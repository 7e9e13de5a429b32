#include "label_extent.h"

#include <algorithm>

namespace vantor::win32 {
namespace {

// The text drawn black on white in a bitmap of its own with `room` pixels to
// spare on the right and below; the far edge of its ink, or {0, 0} when it
// leaves none.
SIZE InkEnd(HDC dc, const std::wstring& text, SIZE extent, int room) {
    const int width = extent.cx + room, height = extent.cy + room;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return {0, 0};
    const HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, text.c_str(), int(text.size()), &all, DT_LEFT | DT_TOP | DT_SINGLELINE);
    GdiFlush();
    SIZE end{0, 0};
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                end.cx = std::max<LONG>(end.cx, x + 1);
                end.cy = std::max<LONG>(end.cy, y + 1);
            }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    return end;
}

}  // namespace

SIZE LabelExtent(HFONT font, const std::wstring& text) {
    const std::wstring measured = text.empty() ? std::wstring(L" ") : text;
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT extent{0, 0, 0, 0};
    DrawTextW(dc, measured.c_str(), int(measured.size()), &extent, DT_CALCRECT | DT_SINGLELINE);
    const SIZE size{extent.right - extent.left, extent.bottom - extent.top};
    // Room for ink past the extent: half the line's height, far more than
    // any overhang of a face drawn upright.
    const SIZE ink = InkEnd(dc, measured, size, std::max<LONG>(size.cy / 2, 4));
    SelectObject(dc, old);
    DeleteDC(dc);
    return {std::max(size.cx, ink.cx), std::max(size.cy, ink.cy)};
}

}  // namespace vantor::win32
