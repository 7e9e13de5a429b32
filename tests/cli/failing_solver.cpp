// A stand-in for nec2c.exe that fails as nec2c does on a bad deck: its last
// words on standard error, status 3. The Windows tests' own: elsewhere the
// test writes a script that does the same.
#include <cstdio>

int main() {
    std::fputs("SEGMENT DATA ERROR\n", stderr);
    return 3;
}
