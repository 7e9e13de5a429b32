// A text in English and in French (without accents, as the calculator's
// window writes), with places {1}, {2}... for its figures.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "vantor/design/figures.h"

namespace vantor::design {

struct Message {
    const char* english;
    const char* french;
};

// The message in `language`, each {n} replaced by the n-th figure; a place
// without its figure is left out.
//   ({"{1} of {2}", "{1} sur {2}"}, kFrench, {"3", "4"}) -> "3 sur 4"
std::string Say(const Message& message, Language language, const std::vector<std::string>& figures);
std::string Say(const Message& message, Language language,
                std::initializer_list<std::string> figures = {});

}  // namespace vantor::design
