/*
 * Writes a colour as # and six lowercase hex digits, highest first: 0x0a1b2c gives #0a1b2c.
 */
#include "vantor/design/curve_style.h"

namespace vantor::design {

std::string HexColour(Rgb colour) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[colour.value >> shift & 0xF];
    return text;
}

}  // namespace vantor::design
