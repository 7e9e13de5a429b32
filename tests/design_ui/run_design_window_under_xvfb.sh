#!/bin/sh
# Starts the real vantor-design on a virtual 1024 x 768 screen, as a user
# would with "vantor-design 7.1": the window maps with its title and fits
# on the screen with room for a title bar, the NEC-2 check runs
# in the background with the real nec2c, and the VSWR curve shows. Saves a
# screenshot of the window once the curve is drawn, prints how long the
# curve took to show, then asks the window to close as a window manager's
# close button does, and checks that the program ends with status 0.
# Usage: run_design_window_under_xvfb.sh VANTOR_DESIGN SEND_CLOSE_REQUEST SCREENSHOT
# Exit 77 (skipped) when the X tools or nec2c are missing.
set -eu
for tool in Xvfb xdpyinfo xdotool import convert nec2c; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not found"; exit 77; }
done
design=$1
send_close_request=$2
screenshot=$3

work=$(mktemp -d)
pid=
xvfb_pid=
cleanup() {
    # shellcheck disable=SC2086
    stop_processes $pid $xvfb_pid
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work" 1024x768x24

log="$work/design.log"
fail() {
    echo "FAIL: $*"
    echo "--- program output:"; cat "$log"
    exit 1
}

title='Vantor design check'
start=$(date +%s.%N)
QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$design" 7.1 >"$log" 2>&1 &
pid=$!

wait_for_window "$title" "$pid"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -le 1008 ] && [ "$HEIGHT" -le 720 ] ||
    fail "the window opens at ${WIDTH}x${HEIGHT}: too big for a 1024x768 screen"

# The curve is drawn in its own blue (#1f4e9c); wait for the solver.
curve=0
for _ in $(seq 240); do
    import -window "$window" "$work/shot.png" 2>/dev/null || true
    if [ -s "$work/shot.png" ]; then
        curve=$(convert "$work/shot.png" -fill black +opaque '#1f4e9c' -fill white -opaque '#1f4e9c' \
                    -format '%[fx:int(mean*w*h)]' info:)
        [ "$curve" -gt 300 ] && break
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended while the check ran"
    sleep 0.5
done
[ "$curve" -gt 300 ] || fail "no VSWR curve within 2 minutes"
end=$(date +%s.%N)
# The curve shows while the check still runs (a preview): the picture is
# of the finished window, once no nec2c of the program runs.
for _ in $(seq 240); do
    pgrep -P "$pid" nec2c >/dev/null || break
    sleep 0.5
done
# One more frame, so that the picture holds the finished window.
sleep 0.5
import -window "$window" "$screenshot" || fail "no screenshot"
echo "vantor-design 7.1: the VSWR curve showed $(echo "$end - $start" | bc) s after the start"
echo "screenshot $screenshot ($(identify -format '%wx%h' "$screenshot"))"

close_window "$send_close_request" "$window" "$pid"
pid=
[ "$status" = 0 ] || { echo "FAIL: exit status $status after closing"; exit 1; }
