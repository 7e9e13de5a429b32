// Every text that typing can put into the six-character frequency field:
// one to six characters of digits with at most one point.
#pragma once

#include <string>

namespace vantor::testing {

// Calls visit(text) for each such text, 1,765,431 in all (10^L + L 10^(L-1)
// of each length L), shortest first. Stops early when visit returns false.
template <typename Visit>
void ForEachTypeableText(Visit visit) {
    std::string text;
    for (int length = 1; length <= 6; ++length) {
        for (int point = -1; point < length; ++point) {  // -1: no point
            long count = 1;
            for (int i = 0; i < (point < 0 ? length : length - 1); ++i) count *= 10;
            for (long n = 0; n < count; ++n) {
                text.assign(length, '0');
                long rest = n;
                for (int i = length - 1; i >= 0; --i) {
                    if (i == point) {
                        text[i] = '.';
                    } else {
                        text[i] = static_cast<char>('0' + rest % 10);
                        rest /= 10;
                    }
                }
                if (!visit(static_cast<const std::string&>(text))) return;
            }
        }
    }
}

}  // namespace vantor::testing
