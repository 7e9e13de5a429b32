// Prints, one per line, every text of one to six characters made of digits
// and at most one point: all that typing can put into the frequency field.
#include <cstdio>
#include <string>

#include "typeable_texts.h"

int main() {
    vantor::testing::ForEachTypeableText([](const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        return true;
    });
    return 0;
}
