#!/bin/sh
# Start-up of the window as a user feels it, next to a minimal Qt Widgets
# program of the same size (bench/startup/minimal_window.cpp) and a bare Qt
# window of that size showing a PNG picture from a resource
# (bench/startup/png_window.cpp), on one Xvfb server started here. For each
# program: the time from exec to its window being mapped and to its first
# drawing, the processor time it used, and its resident memory (VmRSS) one
# second after the map; medians of RUNS runs after one warm-up run each, the
# programs taking turns in a rotating order. Prints the figures and the
# ratios vantor / PNG window (goal 1.05) and vantor / minimal.
#
# usage: bench/startup/startup_bench.sh [BUILD_DIR] [RUNS]   (defaults: build/default 9)
set -eu
build=${1:-build/default}
runs=${2:-9}
if [ "$runs" -lt 1 ]; then
    echo "RUNS must be at least 1" >&2
    exit 1
fi

vantor=$build/app/vantor
minimal=$build/bench/startup/minimal_window
png=$build/bench/startup/png_window
probe=$build/bench/startup/window_start_probe
for program in "$vantor" "$minimal" "$png" "$probe"; do
    if [ ! -x "$program" ]; then
        echo "missing $program: build the tree first (cmake --build $build)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
# A server of our own, without a window manager, as the probe needs. It
# writes its display number once it accepts connections; -noreset keeps it
# from resetting, and refusing connections meanwhile, whenever its last
# client leaves between two runs.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
while ! grep -q . "$work/display"; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
# A private runtime directory, as a desktop session has one.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# One warm-up run each fills the page cache and the font caches.
"$probe" "$vantor" >/dev/null
"$probe" "$minimal" >/dev/null
"$probe" "$png" >/dev/null
# The programs take turns, and each round starts with the next one, so that
# none always runs just after the same other (the server is still tidying up
# after the last program when the next one starts).
program() {
    case $1 in
        vantor) echo "$vantor" ;;
        png_window) echo "$png" ;;
        minimal_window) echo "$minimal" ;;
    esac
}
i=0
while [ "$i" -lt "$runs" ]; do
    case $((i % 3)) in
        0) order="vantor png_window minimal_window" ;;
        1) order="png_window minimal_window vantor" ;;
        *) order="minimal_window vantor png_window" ;;
    esac
    for name in $order; do
        "$probe" "$(program "$name")" >>"$work/$name"
    done
    i=$((i + 1))
done

# Median of column $2 of file $1.
median() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# Program name, then the medians of mapped, drawn, processor time, RSS.
medians() {
    echo "$1 $(median "$work/$1" 1) $(median "$work/$1" 2) $(median "$work/$1" 4) $(median "$work/$1" 3)"
}

echo "Start-up on Xvfb: medians of $runs runs after a warm-up, times from exec."
echo "The processor time (user + system, until 1 s after the map) depends least on other load."
{ medians vantor; medians png_window; medians minimal_window; } | awk '
{ name[NR] = $1; mapped[NR] = $2; drawn[NR] = $3; cpu[NR] = $4; rss[NR] = $5 / 1024 }
END {
    printf "%-18s %12s %12s %12s %12s\n", "", "mapped (ms)", "drawn (ms)", "cpu (ms)", "RSS (MiB)"
    for (i = 1; i <= 3; ++i)
        printf "%-18s %12.1f %12.1f %12.1f %12.1f\n", name[i], mapped[i], drawn[i], cpu[i], rss[i]
    printf "%-18s %12.3f %12.3f %12.3f %12.3f   (goal: 1.05 or less)\n", "vantor/png_window",
           mapped[1] / mapped[2], drawn[1] / drawn[2], cpu[1] / cpu[2], rss[1] / rss[2]
    printf "%-18s %12.3f %12.3f %12.3f %12.3f\n", "vantor/minimal",
           mapped[1] / mapped[3], drawn[1] / drawn[3], cpu[1] / cpu[3], rss[1] / rss[3]
}'
