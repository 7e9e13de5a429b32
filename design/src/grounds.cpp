/*
 * Finds ground choices by key and words them in French or English, all from the kGroundChoices
 * table.
 */
#include "vantor/design/grounds.h"

#include "vantor/design/wording.h"
#include "vantor/plain_number.h"

namespace vantor::design {

// The key must match exactly; an unknown one gives nullopt.
std::optional<GroundChoice> FindGroundChoice(std::string_view key) {
    for (const GroundChoice& choice : kGroundChoices)
        if (key == choice.key) return choice;
    return std::nullopt;
}

std::string GroundName(const GroundChoice& choice, Language language) {
    return language == Language::kFrench ? choice.french : choice.english;
}

std::string GroundDescription(const GroundChoice& choice, Language language) {
    static constexpr Message kWithFigures{"{1} (relative permittivity {2}, {3} S/m)",
                                          "{1} (permittivite relative {2}, {3} S/m)"};
    // Free space has no figures, and a perfect ground's are not finite.
    if (!choice.ground || choice.ground->perfect) return GroundName(choice, language);
    // Only a ground that is present and not perfect gets here, so both figures can be read.
    return Say(kWithFigures, language,
               {GroundName(choice, language), FormatPlain(choice.ground->relative_permittivity, 6),
                FormatPlain(choice.ground->conductivity, 6)});
}

// Keeps the table's order, with a comma before every key but the first.
std::string GroundKeyList() {
    std::string keys;
    for (const GroundChoice& choice : kGroundChoices)
        keys += (keys.empty() ? "" : ", ") + std::string(choice.key);
    return keys;
}

}  // namespace vantor::design
