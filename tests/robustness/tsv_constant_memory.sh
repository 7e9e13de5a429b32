#!/bin/sh
# `vantor-cli --tsv` streams: its peak memory over 200000 lines is that over
# 2000 lines, give or take 2 MB. A program that read all input first, or
# gathered its output before writing, needs several times that.
# Usage: tsv_constant_memory.sh VANTOR_CLI
# A program built for another system runs in VANTOR_TEST_EMULATOR (qemu-user,
# Wine), whose own peak memory then holds the same property.
set -eu
cli=$1
if [ ! -x /usr/bin/time ]; then
    echo "SKIPPED: /usr/bin/time is missing (Debian package time)"
    exit 77
fi
measure=$(mktemp)
trap 'rm -f "$measure"' EXIT

# shellcheck disable=SC2086
peak() {
    awk -v n="$1" 'BEGIN {
        k = split("7.100 1e400 7,1 -7 1e18 6e-307 0.5 2.0505", t, " ")
        for (i = 0; i < n; i++) print t[i % k + 1]
    }' | /usr/bin/time -f '%M' -o "$measure" ${VANTOR_TEST_EMULATOR:-} "$cli" --tsv >/dev/null
    cat "$measure"
}

small=$(peak 2000)
large=$(peak 200000)
echo "peak RSS: $small kB over 2000 lines, $large kB over 200000 lines"
if [ "$large" -gt $((small + 2048)) ]; then
    echo "memory grows with the input: the lines are not streamed"
    exit 1
fi
