#!/bin/bash
# The design check against its peer, alternately: the peer is what a user
# would run by hand, one nec2c process on the loaded antenna's deck over the
# same frequencies. Each round times the peer, the check without the cache
# (its first whole curve and its end, through the library) and the check
# read back from a filled cache; the uncached check's rounds also sample
# how busy each core was (/proc/stat) and how much of two cores the check
# itself took (its processor time and its nec2c's over twice its wall
# time). Prints each round, then the medians of the ratios.
# Usage: bench/design_check_bench.sh [BUILD_DIR] [ROUNDS] [FREQUENCY]
set -euo pipefail
build=${1:-build/default}
rounds=${2:-5}
text=${3:-7.1}
bench=$(realpath "$build/bench/design_check_bench")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" peer-deck "$text" >"$work/peer.nec"
export XDG_CACHE_HOME=$work/cache
"$bench" check "$text" cache >/dev/null # fills the cache

# The busy and total jiffies of cpu0 and cpu1.
cores() { awk '/^cpu[01] / { print $2 + $3 + $4 + $7 + $8, $2 + $3 + $4 + $5 + $6 + $7 + $8 }' /proc/stat | tr '\n' ' '; }
wall() { local TIMEFORMAT='%3R'; { time "$@" >/dev/null 2>&1; } 2>&1; }

peer() { (cd "$work" && wall nec2c -i peer.nec -o peer.out); }
check() {
    local before after
    before=$(cores)
    /usr/bin/time -f '%e %U %S' -o "$work/time" "$bench" check "$text" >"$work/check"
    after=$(cores)
    read -r first full <"$work/check"
    read -r e u s <"$work/time"
    echo "$first $full $(awk -v e="$e" -v u="$u" -v s="$s" 'BEGIN { printf "%.3f", (u + s) / (2 * e) }') $before $after"
}
cached() { "$bench" check "$text" cache | awk '{ print $2 }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "round  peer s | first curve s  full s  cached s | both cores' share taken by the check | cpu0 cpu1 busy"
for ((i = 1; i <= rounds; i++)); do
    if ((i % 2)); then
        p=$(peer); c=$(check); k=$(cached)
    else
        k=$(cached); c=$(check); p=$(peer)
    fi
    echo "$i $p $c $k" | awk '{
        b0 = ($10 - $6) / ($11 - $7); b1 = ($12 - $8) / ($13 - $9)
        printf "%5d  %6.3f | %6.3f %6.3f %8.4f | %.2f | %.2f %.2f\n", $1, $2, $3, $4, $14, $5, b0, b1
    }' | tee -a "$work/rounds"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Medians of the per-round ratios and figures.
awk '
    function median(a, n,   i, j, t) {
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n++; peer[n] = $2; first[n] = $4 / $2; full[n] = $5 / $2; cached[n] = $6 / $2
      share[n] = $8; c0[n] = $10; c1[n] = $11; fs[n] = $4; ws[n] = $5; ks[n] = $6 }
    END {
        printf "medians of %d rounds (peer %.3f s):\n", n, median(peer, n)
        printf "  first curve / peer  %.3f   (%.3f s)\n", median(first, n), median(fs, n)
        printf "  full check / peer   %.3f   (%.3f s)\n", median(full, n), median(ws, n)
        printf "  cached check / peer %.4f  (%.4f s)\n", median(cached, n), median(ks, n)
        printf "  both cores taken by the check %.2f; cpu0 busy %.2f, cpu1 busy %.2f\n", median(share, n), median(c0, n), median(c1, n)
    }' "$work/rounds"
