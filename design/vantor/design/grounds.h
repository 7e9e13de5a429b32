// The grounds a design check can be run over: free space, a perfect
// conductor, the "average ground" of amateur antenna modelling, and the
// ground types of ITU-R Recommendation P.527 ("Electrical characteristics of
// the surface of the Earth"), with the permittivity and conductivity that
// ITU-R P.368's ground-wave curves take for each, from sea water to very dry
// ground.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/design/figures.h"
#include "vantor/design/nec_model.h"

namespace vantor::design {

struct GroundChoice {
    const char* key;  // what --ground takes
    const char* english;
    const char* french;               // without accents
    std::optional<NecGround> ground;  // none: free space
};

inline constexpr std::array<GroundChoice, 8> kGroundChoices{{
    {"free-space", "free space", "espace libre", std::nullopt},
    {"perfect", "perfect ground", "sol parfait", kPerfectGround},
    {"sea", "sea water", "eau de mer", NecGround{70.0, 5.0}},
    {"fresh-water", "fresh water", "eau douce", NecGround{80.0, 3e-3}},
    {"wet", "wet ground", "sol humide", NecGround{30.0, 1e-2}},
    {"average", "average ground", "sol moyen", kAverageGround},
    {"medium-dry", "medium dry ground", "sol moyennement sec", NecGround{15.0, 1e-3}},
    {"very-dry", "very dry ground", "sol tres sec", NecGround{3.0, 1e-4}},
}};

inline constexpr std::string_view kDefaultGroundKey = "average";

// The choice of that key, or nothing:  "sea" -> sea water (70, 5 S/m).
std::optional<GroundChoice> FindGroundChoice(std::string_view key);

// A ground's name in `language`, as the choice gives it:
//   (sea water, kFrench) -> "eau de mer"
std::string GroundName(const GroundChoice& choice, Language language);

// The name with the ground's figures where it has a finite conductivity:
//   (average, kEnglish) -> "average ground (relative permittivity 13, 0.005 S/m)"
//   (sea water, kFrench) -> "eau de mer (permittivite relative 70, 5 S/m)"
//   free space -> "free space"     perfect -> "perfect ground"
std::string GroundDescription(const GroundChoice& choice, Language language = Language::kEnglish);

// Every key, for a usage message: "free-space, perfect, sea, ..., very-dry".
std::string GroundKeyList();

}  // namespace vantor::design
