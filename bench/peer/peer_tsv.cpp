// A plain peer of `vantor-cli --tsv` for the batch benchmark: reads one text
// per line from standard input and writes the input, TAB, then the eight
// texts separated by TABs (or "none" / "overflow"), through buffered stdio.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "peer_texts.h"

int main() {
    static char line[4096];
    vantor::bench::PeerTexts texts;
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        std::size_t length = std::strlen(line);
        if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
        if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
        std::fputs(line, stdout);
        switch (vantor::bench::PeerCalculate(line, texts)) {
            case vantor::bench::PeerOutcome::kNothing:
                std::fputs("\tnone\n", stdout);
                continue;
            case vantor::bench::PeerOutcome::kOverflow:
                std::fputs("\toverflow\n", stdout);
                continue;
            case vantor::bench::PeerOutcome::kTexts:
                break;
        }
        for (const char* text :
             {texts.titre, texts.b, texts.a, texts.h, texts.h2, texts.t, texts.l1, texts.l2}) {
            std::fputc('\t', stdout);
            std::fputs(text, stdout);
        }
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
