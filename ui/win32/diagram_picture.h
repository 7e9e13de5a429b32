// The antenna diagram of the Win32 window: no window of its own. The form
// paints it, and the labels, which are child windows, paint its pixels
// under their texts.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

struct TImage {
    HBITMAP bitmap = nullptr;
    RECT bounds{};  // client pixels
};

// The diagram for `dpi`: the bitmap the build drew for the nearest usual
// density at or below it (96, 120, 144, 168 or 192), placed and sized for
// `dpi`, so that another density gets it stretched. The caller deletes the
// bitmap.
TImage LoadDiagram(HINSTANCE instance, UINT dpi);

// Fills `area` (client pixels) with `face` and paints what of the diagram
// lies in it.
void PaintDiagram(HDC dc, const RECT& area, const TImage& diagram, HBRUSH face);
