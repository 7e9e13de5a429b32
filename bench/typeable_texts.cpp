// Prints, one per line, every text of one to six characters made of digits
// and at most one point: all that typing can put into the frequency field.
#include "typeable_texts.h"

#include <cstdio>
#include <string>

int main() {
    vantor::testing::ForEachTypeableText([](const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        return true;
    });
    return 0;
}
