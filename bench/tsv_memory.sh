#!/bin/sh
# Peak memory of `vantor-cli --tsv` as the input grows: the program reads
# and answers one line at a time, so its peak resident set stays the same
# from a thousand lines to ten million. Prints lines, seconds and peak RSS.
# Usage: bench/tsv_memory.sh [BUILD_DIR] [LINES...]
#        (defaults: build/default, 1000 1000000 10000000)
set -eu
build=${1:-build/default}
[ $# -gt 0 ] && shift
cli="$build/app/vantor-cli"
if [ ! -x "$cli" ]; then
    echo "no $cli: build it first (cmake --build --preset default --target vantor-cli)" >&2
    exit 1
fi
[ $# -gt 0 ] || set -- 1000 1000000 10000000

# A cycle of texts with every outcome: typed frequencies, pasted exponents,
# an overflow, unreadable texts, a negative value and exponent notation.
texts() {
    awk -v n="$1" 'BEGIN {
        k = split("7.100 1.8 3.5 14 28 0.5 400 2.0505 .0077 1e400 7,1 -7 1e18 6e-307 . 999999", t, " ")
        for (i = 0; i < n; i++) print t[i % k + 1]
    }'
}

measure=$(mktemp)
trap 'rm -f "$measure"' EXIT
printf '%12s %10s %14s\n' lines seconds "peak RSS (kB)"
for lines in "$@"; do
    texts "$lines" | /usr/bin/time -f '%e %M' -o "$measure" "$cli" --tsv >/dev/null
    read -r seconds peak <"$measure"
    printf '%12d %10s %14s\n' "$lines" "$seconds" "$peak"
done
