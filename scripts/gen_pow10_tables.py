#!/usr/bin/env python3
"""Prints the power-of-ten tables of core/src/pow10_tables.cpp.

Each entry is the x87 extended value nearest to 10^k (ties to even), written
as a hex-float literal 0xMp+EL with M the 64-bit significand (top bit set),
so that it reads back exactly. Python's integers are exact, so the rounding
here is the true nearest one; tests/core/pow10_tables_test.cpp checks it
again with its own big-integer arithmetic.
"""


def nearest_extended(k: int) -> str:
    value = 10**k
    exponent = value.bit_length() - 64
    if exponent <= 0:
        significand, exponent = value << -exponent, exponent
    else:
        significand, rest = divmod(value, 1 << exponent)
        half = 1 << (exponent - 1)
        if rest > half or (rest == half and significand & 1):
            significand += 1
        if significand == 1 << 64:
            significand, exponent = 1 << 63, exponent + 1
    return f"0x{significand:016X}p{exponent:+d}L"


def table(name: str, powers: list[int]) -> str:
    lines = [f"const Extended {name}[{len(powers)}] = {{"]
    lines += [f"    {nearest_extended(k)},  // 10^{k}" for k in powers]
    lines.append("};")
    return "\n".join(lines)


if __name__ == "__main__":
    print(table("kPow10Units", list(range(32))))
    print(table("kPow10Thirtytwos", [32 * i for i in range(1, 16)]))
    print(table("kPow10FiveTwelves", [512 * i for i in range(1, 10)]))
