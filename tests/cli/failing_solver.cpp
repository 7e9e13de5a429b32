// A stand-in for nec2c that fails as nec2c does on a bad deck: its last
// words on standard error, status 3. The same program on every system.
#include <cstdio>

int main() {
    std::fputs("SEGMENT DATA ERROR\n", stderr);
    return 3;
}
