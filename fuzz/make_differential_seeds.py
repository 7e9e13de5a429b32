#!/usr/bin/env python3
"""Writes the seed inputs of the differential fuzz target into
corpus/differential/: texts that read, overflow or underflow, and
operations at the points where rounding is easiest to get wrong: exact
halfway cases, gradual underflow through the subnormals, and the overflow
edge of the extended and of the double range. The input layout is described
at the top of differential_fuzzer.cpp.
"""
import hashlib
import os
import struct

BIAS = 0x3FFF
TOP = 1 << 63
ALL_ONES = (1 << 64) - 1


def ext(significand, exponent, negative=False):
    """Encoding of significand * 2^(exponent - 63); exponent None: biased 0."""
    biased = 0 if exponent is None else exponent + BIAS
    return struct.pack('<QH', significand, (0x8000 if negative else 0) | biased)


ONE = ext(TOP, 0)
HALF = ext(TOP, -1)
TWO = ext(TOP, 1)
THREE = ext(0xC000000000000000, 1)
MIN_SUBNORMAL = ext(1, None)
MIN_NORMAL = ext(TOP, 1 - BIAS)
MAX = ext(ALL_ONES, BIAS)
INFINITY = ext(TOP, BIAS + 1)
QUIET_NAN = ext(0xC000000000000000, BIAS + 1)
UNNORMAL = ext(0x4000000000000000, 5)
PSEUDO_DENORMAL = ext(TOP | 1, None)

ADD, SUB, MUL, DIV, SQRT, COMPARE, TO_DOUBLE, FORMAT, SCALE = range(1, 10)

SEEDS = [
    # Texts
    b'\x007.100', b'\x001e400', b'\x007,1', b'\x002.0505', b'\x005e-307', b'\x00-7',
    b'\x001e-400', b'\x001e4932', b'\x00999999', b'\x00.00001',
    # Halfway: 1 + 2^-64 lies between 1 and 1 + 2^-63, ties to the even 1;
    # (1 + 2^-63) + 2^-64 ties up to 1 + 2^-62.
    bytes([ADD]) + ONE + ext(TOP, -64),
    bytes([ADD]) + ext(TOP | 1, 0) + ext(TOP, -64),
    bytes([ADD]) + ext(ALL_ONES, 63) + HALF,        # 2^64 - 1/2 rounds to 2^64
    bytes([SUB]) + ONE + ext(TOP, -65),             # just below 1: no tie
    bytes([MUL]) + ext(0xC000000000000001, 0) + ext(0xC000000000000001, 0),
    bytes([DIV]) + ONE + THREE,
    bytes([SQRT]) + TWO,
    # Gradual underflow
    bytes([MUL]) + MIN_SUBNORMAL + HALF,            # a tie: to zero, the even neighbour
    bytes([MUL]) + ext(3, None) + HALF,             # 1.5 units: to 2 units
    bytes([MUL]) + ext(5, None) + HALF,             # 2.5 units: to 2 units
    bytes([DIV]) + MIN_NORMAL + THREE,
    bytes([DIV]) + MIN_NORMAL + ext(TOP, 64),
    bytes([ADD]) + MIN_SUBNORMAL + MIN_SUBNORMAL,
    bytes([SUB]) + MIN_NORMAL + MIN_SUBNORMAL,
    bytes([MUL]) + ext(TOP | 1, -8000) + ext(TOP | 1, -8400),
    bytes([SQRT]) + MIN_SUBNORMAL,
    bytes([ADD]) + PSEUDO_DENORMAL + MIN_SUBNORMAL,
    # The overflow edge
    bytes([MUL]) + MAX + ONE,
    bytes([ADD]) + MAX + ext(TOP, BIAS - 64),       # half a unit: ties up, to infinity
    bytes([ADD]) + MAX + ext(ALL_ONES, BIAS - 65),  # just under half a unit: stays MAX
    bytes([MUL]) + MAX + TWO,
    bytes([DIV]) + MAX + HALF,
    bytes([DIV]) + ONE + ext(0, None),
    bytes([SUB]) + INFINITY + INFINITY,
    bytes([ADD]) + QUIET_NAN + ONE,
    bytes([MUL]) + UNNORMAL + ONE,
    bytes([COMPARE]) + ONE + ext(TOP | 1, 0),
    bytes([COMPARE]) + QUIET_NAN + ONE,
    bytes([COMPARE]) + ext(0, None) + ext(0, None, True),
    # Rounding to double: the double's halfway cases, subnormals and overflow
    bytes([TO_DOUBLE]) + ext(TOP | (1 << 10), 0),                  # tie, to even
    bytes([TO_DOUBLE]) + ext(TOP | (3 << 10), 0),                  # tie, up
    bytes([TO_DOUBLE]) + ext(ALL_ONES, 1023),                     # rounds past DBL_MAX
    bytes([TO_DOUBLE]) + ext(ALL_ONES - (1 << 10), 1023),         # a tie to infinity
    bytes([TO_DOUBLE]) + ext(ALL_ONES - (1 << 10) - 1, 1023),     # just below: DBL_MAX
    bytes([TO_DOUBLE]) + ext(TOP, -1075),                          # half the least double
    bytes([TO_DOUBLE]) + ext(TOP | 1, -1075),
    bytes([TO_DOUBLE]) + ext(0xC000000000000000, -1074),
    # Writing and scaling
    bytes([FORMAT]) + ext(0xDE0B6B3A763FFFFF, 59) + b'\x03',
    bytes([FORMAT]) + MIN_SUBNORMAL + b'\x02',
    bytes([FORMAT]) + MAX + b'\x00',
    bytes([SCALE]) + ONE + struct.pack('<h', 4932),
    bytes([SCALE]) + ONE + struct.pack('<h', 4933),
    bytes([SCALE]) + ONE + struct.pack('<h', -4951),
    bytes([SCALE]) + MAX + struct.pack('<h', -5119),
]

if __name__ == '__main__':
    directory = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'differential')
    os.makedirs(directory, exist_ok=True)
    for seed in SEEDS:
        name = hashlib.sha1(seed).hexdigest()
        with open(os.path.join(directory, name), 'wb') as f:
            f.write(seed)
