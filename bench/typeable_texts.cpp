// Prints, one per line, every text of one to six characters made of digits
// and at most one point: all that typing can put into the frequency field.
#include <cstdio>
#include <string>

int main() {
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
                text += '\n';
                std::fwrite(text.data(), 1, text.size(), stdout);
            }
        }
    }
    return 0;
}
