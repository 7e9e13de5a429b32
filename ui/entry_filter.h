// The rule that every character typed into the frequency field passes.
#pragma once

namespace vantor::ui {

// What becomes of one typed character.
struct FilteredKey {
    char16_t code;   // the code to hand on to the field; 0 drops the character
    bool calculate;  // run the calculation before handing the code on
};

// Keeps typed input to the characters of a decimal number written with '.'.
// Looks at one UTF-16 code unit at a time, never at the field's text.
//   '0'..'9', '.', Backspace (8) -> unchanged
//   ','                          -> '.'
//   Enter (13)                   -> dropped, with the calculation requested
//   Escape (27) and every other code, 0 and anything above 255 -> dropped
// Examples: u'7' -> {u'7', false}; u',' -> {u'.', false}; u'\r' -> {0, true};
//           u'e' -> {0, false}; u'\u20ac' -> {0, false}.
FilteredKey FilterEntryKey(char16_t typed);

}  // namespace vantor::ui
