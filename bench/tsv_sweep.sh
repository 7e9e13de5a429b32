#!/bin/sh
# Times one pass of every typeable frequency text through vantor-cli --tsv
# and prints the figures. Usage: bench/tsv_sweep.sh [BUILD_DIR]
set -eu
build=${1:-build/default}
lines=$("$build/bench/typeable_texts" | wc -l)
start=$(date +%s.%N)
"$build/bench/typeable_texts" | "$build/app/vantor-cli" --tsv >/dev/null
end=$(date +%s.%N)
awk -v n="$lines" -v s="$start" -v e="$end" 'BEGIN {
    t = e - s
    printf "tsv sweep: %d texts in %.2f s, %.2f us per text, %.0f texts/s\n", n, t, t * 1e6 / n, n / t
}'
