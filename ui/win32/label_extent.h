// How large a label must be to show all of its text.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace vantor::win32 {

// The size of `text` on one line in `font`, drawn from the corner as a label
// draws it: the text's extent, widened and heightened to the last column and
// row its glyphs ink. A glyph's ink may reach past the advances the extent
// adds up (the "m" of Tahoma at 15 px by one pixel, depending on where
// hinting puts it), and what reaches past the label's window is cut.
// An empty text measures as a blank.
SIZE LabelExtent(HFONT font, const std::wstring& text);

}  // namespace vantor::win32
