/*
 * Fills the numbered places {1} to {9} of a message's French or English pattern with the given
 * values.
 */
#include "vantor/design/wording.h"

#include <string_view>

namespace vantor::design {

std::string Say(const Message& message, Language language,
                std::initializer_list<std::string> figures) {
    // The explicit vector selects the other overload; passing the list itself would call this one
    // again without end.
    return Say(message, language, std::vector<std::string>(figures));
}

std::string Say(const Message& message, Language language, const std::vector<std::string>& values) {
    const std::string_view pattern =
        language == Language::kFrench ? message.french : message.english;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern.find('}', i);
        // Exactly one digit from 1 to 9 must stand between the braces; "{0}" and "{12}" are copied
        // as they are.
        if (pattern[i] == '{' && close != std::string_view::npos && close == i + 2 &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            // A place without a value is dropped from the text.
            if (n < values.size()) text += values[n];
            i = close;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace vantor::design
