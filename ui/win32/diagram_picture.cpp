/*
 * Picks the diagram bitmap for a density and paints it over a plain background. LoadDiagram fixes
 * the bounds in client pixels; PaintDiagram then compares them with the bitmap's size to choose
 * between a plain copy and stretching.
 */
#include "diagram_picture.h"

#include <string>

#include "window_layout.h"

namespace ui = vantor::ui;

TImage LoadDiagram(HINSTANCE instance, UINT dpi) {
    const auto scaled = [dpi](int designPixels) { return MulDiv(designPixels, int(dpi), 96); };
    UINT drawnDpi = 96;
    // The list rises, so the last match wins: 130 dpi takes 120, 300 takes 192, and 80 keeps 96.
    for (const UINT candidate : {120u, 144u, 168u, 192u})
        if (candidate <= dpi) drawnDpi = candidate;
    const std::wstring name = L"ANTENNA_" + std::to_wstring(drawnDpi);
    TImage diagram;
    diagram.bitmap = static_cast<HBITMAP>(
        LoadImageW(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    const int left = scaled(ui::kDiagramCorner.x);
    const int top = scaled(ui::kDiagramCorner.y);
    int width = scaled(ui::kDiagramExtent.width);
    int height = scaled(ui::kDiagramExtent.height);
    BITMAP info{};
    // At an exact density the bitmap's own size replaces the scaled one, so a rounding difference
    // of a pixel cannot force stretching.
    if (diagram.bitmap != nullptr && GetObjectW(diagram.bitmap, sizeof info, &info) &&
        drawnDpi == dpi) {
        width = info.bmWidth;
        height = info.bmHeight;
    }
    diagram.bounds = {left, top, left + width, top + height};
    return diagram;
}

void PaintDiagram(HDC dc, const RECT& area, const TImage& diagram, HBRUSH face) {
    // The face goes down first, so an area beside the diagram, or a missing bitmap, still gets a
    // background.
    FillRect(dc, &area, face);
    RECT shown;
    if (diagram.bitmap == nullptr || !IntersectRect(&shown, &area, &diagram.bounds)) return;
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, diagram.bitmap);
    BITMAP info{};
    GetObjectW(diagram.bitmap, sizeof info, &info);
    const int width = diagram.bounds.right - diagram.bounds.left;
    const int height = diagram.bounds.bottom - diagram.bounds.top;
    if (info.bmWidth == width && info.bmHeight == height) {
        BitBlt(dc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top,
               source, shown.left - diagram.bounds.left, shown.top - diagram.bounds.top, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        // Stretches the whole bitmap, not just the part shown, so pieces painted separately fit
        // together; the clip region limits what appears.
        StretchBlt(dc, diagram.bounds.left, diagram.bounds.top, width, height, source, 0, 0,
                   info.bmWidth, info.bmHeight, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}
