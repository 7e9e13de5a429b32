#include "vantor/design/grounds.h"

namespace vantor::design {

std::optional<GroundChoice> FindGroundChoice(std::string_view key) {
    for (const GroundChoice& choice : kGroundChoices)
        if (key == choice.key) return choice;
    return std::nullopt;
}

std::string GroundKeyList() {
    std::string keys;
    for (const GroundChoice& choice : kGroundChoices)
        keys += (keys.empty() ? "" : ", ") + std::string(choice.key);
    return keys;
}

}  // namespace vantor::design
