#include "entry_filter.h"

namespace vantor::ui {

namespace {

constexpr char16_t kNone = 0;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;

bool IsAccepted(char16_t c) { return c == kBackspace || c == u'.' || (c >= u'0' && c <= u'9'); }

}  // namespace

FilteredKey FilterEntryKey(char16_t typed) {
    FilteredKey result{typed, false};
    // Enter asks for the calculation and then falls through to the drop below.
    if (result.code == kEnter) result.calculate = true;
    if (result.code == kEscape) result.code = kNone;
    if (result.code == u',') result.code = u'.';
    if (!IsAccepted(result.code)) result.code = kNone;
    return result;
}

}  // namespace vantor::ui
