#!/bin/sh
# Pipes three texts through `vantor-cli --tsv` and compares with the
# expected lines: the 7.1 MHz texts, an overflow, and a text that gives none.
set -eu
cli=$1
expected=$2
# An emulator (qemu-user, Wine) runs a program built for another system.
# shellcheck disable=SC2086
actual=$(printf '7.100\n1e400\n7,1\n' | ${VANTOR_TEST_EMULATOR:-} "$cli" --tsv)
if [ "$actual" != "$(cat "$expected")" ]; then
    echo "unexpected output:"
    printf '%s\n' "$actual"
    exit 1
fi
