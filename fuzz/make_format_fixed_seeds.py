#!/usr/bin/env python3
"""Writes the seed inputs of the format_fixed fuzz target into
corpus/format_fixed/: the values whose formatting shows a rule (rounding
half away from zero, carries, the 18-digit limit, exponent notation, signs,
the ends of the extended range).

An input is one byte for the decimals (bits 0-1) and the kind (bit 2: a
double follows), then the value: 8 bytes of a double, or 10 bytes of an
extended value (64-bit significand with its integer bit, then the sign and
the 15-bit exponent biased by 0x3FFF), little-endian.
"""
import os
import struct
from fractions import Fraction

BIAS = 0x3FFF


def extended(value):
    """10 bytes of the extended value nearest to `value` (ties to even)."""
    value = Fraction(value)
    sign = 0x8000 if value < 0 else 0
    magnitude = abs(value)
    if magnitude == 0:
        return struct.pack('<QH', 0, sign)
    exponent = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if Fraction(2) ** exponent > magnitude:
        exponent -= 1
    scaled = magnitude / Fraction(2) ** (exponent - 63)
    significand = round(scaled)  # Fraction rounds half to even
    if significand == 1 << 64:
        significand >>= 1
        exponent += 1
    return struct.pack('<QH', significand, sign | (exponent + BIAS))


def raw_extended(significand, biased_exponent, negative=False):
    return struct.pack('<QH', significand, (0x8000 if negative else 0) | biased_exponent)


def seed(decimals, value_bytes, from_double):
    return bytes([decimals | (4 if from_double else 0)]) + value_bytes


def double(value):
    return struct.pack('<d', value)


SEEDS = {
    'half_goes_up': seed(2, extended('0.125'), False),
    'double_below_half': seed(2, double(2.675), True),
    'string_reaches_half': seed(3, double(0.1245), True),
    'wire_piece_at_400': seed(3, extended(Fraction(0.0075) + Fraction(1, 8)), False),
    'two_roundings': seed(3, extended(Fraction(2.0505) * 5), False),
    'negative_to_zero': seed(2, double(-0.001), True),
    'negative_half': seed(2, double(-0.005), True),
    'negative_carry': seed(2, extended('-0.996'), False),
    'negative_zero': seed(2, double(-0.0), True),
    'zero_no_decimals': seed(0, extended(0), False),
    'half_no_decimals': seed(0, extended('0.5'), False),
    'carry_to_new_digit': seed(3, extended('9.9999'), False),
    'carry_past_first_digit': seed(3, extended('0.0005'), False),
    'initial_frequency': seed(3, double(7.1), True),
    'upper_frequency': seed(3, extended('35.5'), False),
    'fixed_limit': seed(3, extended(10 ** 17), False),
    'eighteen_nines': seed(1, extended(10 ** 18 - 1), False),
    'exponent_form': seed(3, extended(10 ** 18), False),
    'exponent_form_two': seed(2, extended(10 ** 18), False),
    'near_double_max': seed(3, double(1e308), True),
    'huge_dimension': seed(2, double(8.33333333333333376e307), True),
    'tiny_fraction': seed(3, extended('0.00001'), False),
    'denormal_min': seed(3, raw_extended(1, 0), False),
    'normal_min': seed(2, raw_extended(1 << 63, 1), False),
    'extended_max': seed(3, raw_extended((1 << 64) - 1, 0x7FFE), False),
    'extended_max_negative': seed(1, raw_extended((1 << 64) - 1, 0x7FFE, True), False),
    'two_thirds': seed(3, extended(Fraction(2, 3)), False),
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'format_fixed')
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), 'wb') as out:
            out.write(data)


if __name__ == '__main__':
    main()
