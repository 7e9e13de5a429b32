#!/bin/sh
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting
# from its seed corpus in fuzz/corpus/. Fails on the first finding: a crash,
# a sanitizer report, a leak, a violated property or an input slower than
# the per-input timeout. Prints executions per second and in total.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [SEED|-] [TARGET...]
#   (default 60 s, a random seed, every target)
# A fixed SEED makes the run take the same path each time, as CI needs; "-"
# or none, a random one. TARGET names the targets to run (nec_listing, ...).
# New inputs go to build/fuzz/corpus/<target>; a failing input is kept as
# build/fuzz/findings/<target>-crash-<hash> (or -leak-, -timeout-).
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
seed_option=""
[ $# -ge 2 ] && [ "$2" != "-" ] && seed_option="-seed=$2"
[ $# -ge 2 ] && shift 2 || shift $#

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# target:extra libFuzzer options
targets="calculate_result_texts:-dict=fuzz/calculate_result_texts.dict format_fixed:-max_len=16 differential:-max_len=64 nec_listing:-dict=fuzz/nec_listing.dict cache_entry:-dict=fuzz/cache_entry.dict cli_arguments:-dict=fuzz/cli_arguments.dict design_arguments:-dict=fuzz/design_arguments.dict"
if [ $# -gt 0 ]; then
    chosen=""
    for name in "$@"; do
        entry=$(printf '%s\n' $targets | grep "^$name:") || { echo "$0: no fuzz target $name" >&2; exit 2; }
        chosen="$chosen $entry"
    done
    targets=$chosen
fi
mkdir -p build/fuzz/findings
status=0
summary=""
for entry in $targets; do
    target=${entry%%:*}
    options=${entry#*:}
    corpus=build/fuzz/corpus/$target
    log=build/fuzz/$target.log
    mkdir -p "$corpus"
    echo "== fuzzing $target for ${seconds}s"
    # shellcheck disable=SC2086
    if build/fuzz/fuzz/${target}_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-" $options $seed_option \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        result=ok
    else
        result=FAILED
        status=1
        # The report: the property or sanitizer message and the input.
        grep -v -e '^#' -e '^INFO:' "$log" | tail -n 40
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    size=$(find "$corpus" -type f | wc -l)
    summary="$summary$(printf '%-24s %-7s %10s exec/s %12s executions %6s inputs in corpus %5s MB peak' \
        "$target" "$result" "${rate:-?}" "${executions:-?}" "$size" "${rss:-?}")
"
done
echo "== fuzz summary (${seconds}s per target)"
printf '%s' "$summary"
exit $status
