#!/bin/bash
# Runs vantor-cli --tsv and the plain peer (bench/peer) alternately over every
# typeable frequency text and prints, for each pair, both wall times and
# their ratio, then the median ratio and each program's median wall, user and
# system time. Usage: bench/tsv_vs_peer.sh [BUILD_DIR] [PAIRS]
# Output goes to /dev/null, so each write still costs its system call.
set -euo pipefail
build=${1:-build/default}
pairs=${2:-5}
cli=$build/app/vantor-cli
peer=$build/bench/peer_tsv
input=$(mktemp)
trap 'rm -f "$input" "$input.times"' EXIT
"$build/bench/typeable_texts" >"$input"
lines=$(wc -l <"$input")

# One run: "wall user system" in seconds.
run() {
    local TIMEFORMAT='%3R %3U %3S'
    { time "$@" <"$input" >/dev/null; } 2>&1
}

echo "pair  vantor-cli wall user sys  |  peer wall user sys  |  ratio"
for ((i = 1; i <= pairs; i++)); do
    # Alternate which program goes first, so neither always runs on a warm cache.
    if ((i % 2)); then
        c=$(run "$cli" --tsv)
        p=$(run "$peer")
    else
        p=$(run "$peer")
        c=$(run "$cli" --tsv)
    fi
    echo "$c $p" >>"$input.times"
    awk -v i="$i" '{ printf "%4d  %6.3f %6.3f %6.3f  |  %6.3f %6.3f %6.3f  |  %.3f\n", i, $1, $2, $3, $4, $5, $6, $1 / $4 }' \
        <<<"$c $p"
done

# Medians over the pairs, column by column.
awk -v n="$lines" '
    { for (k = 1; k <= 6; ++k) v[k, NR] = $k; r[NR] = $1 / $4 }
    function median(a, key,    i, j, t, m, s) {
        m = NR
        for (i = 1; i <= m; ++i) s[i] = (key ? a[key, i] : a[i])
        for (i = 2; i <= m; ++i) for (j = i; j > 1 && s[j - 1] > s[j]; --j) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
        return m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2
    }
    END {
        printf "%d texts, %d pairs\n", n, NR
        printf "vantor-cli --tsv: wall %.3f s, user %.3f s, system %.3f s (medians)\n", median(v, 1), median(v, 2), median(v, 3)
        printf "peer:             wall %.3f s, user %.3f s, system %.3f s (medians)\n", median(v, 4), median(v, 5), median(v, 6)
        printf "median ratio vantor-cli / peer: %.3f\n", median(r, 0)
    }' "$input.times"
