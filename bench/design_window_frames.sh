#!/bin/sh
# Films "vantor-design 7.1" on a virtual 1024 x 768 screen with an empty
# cache: a screenshot about every 0.1 s from the start until the check has
# ended, each named by its time in ms since the start, and a line per frame
# with the count of nec2c processes running then. Shows when the first
# whole curve appears and when the run ends.
# Usage: bench/design_window_frames.sh [BUILD_DIR] [OUT_DIR]
set -eu
build=${1:-build/default}
out=${2:-design-window-frames}
design=$(realpath "$build/app/vantor-design")
mkdir -p "$out"
work=$(mktemp -d)
pid=
xvfb_pid=
cleanup() {
    # shellcheck disable=SC2086
    stop_processes $pid $xvfb_pid
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../tests/support/xvfb.sh"
# The screen lives in a file (-fbdir): a frame is a copy of it, quick
# enough for 0.1 s steps, turned into PNG after the run.
mkdir "$work/fb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work/fb" -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset XAUTHORITY
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

ms() { echo $(( $(date +%s%N) / 1000000 )); }
start=$(ms)
XDG_CACHE_HOME=$work/cache QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$design" 7.1 >"$work/log" 2>&1 &
pid=$!
ended=
while :; do
    now=$(( $(ms) - start ))
    solvers=$(pgrep -c -P "$pid" nec2c || true)
    cp "$work/fb/Xvfb_screen0" "$work/$(printf '%06d' "$now").xwd"
    echo "$now ms: $solvers nec2c running"
    # Ended: no solver for a second once one has run.
    if [ "$solvers" -gt 0 ]; then ended=; seen=1; fi
    if [ "$solvers" -eq 0 ] && [ -n "${seen:-}" ]; then
        ended=${ended:-$now}
        [ $(( now - ended )) -gt 1000 ] && break
    fi
    [ "$now" -gt 120000 ] && break
    sleep 0.05
done
echo "the last nec2c ended by $ended ms"
for frame in "$work"/*.xwd; do
    convert "xwd:$frame" "$out/$(basename "$frame" .xwd).png"
done
kill -0 "$pid" 2>/dev/null || { echo "vantor-design ended:"; cat "$work/log"; }
