#!/bin/sh
# Starts the real program on a virtual X server inside its own D-Bus session
# with the accessibility bus, as a desktop with a screen reader has it, and
# reads its window through AT-SPI (screen_reader_walk.py).
# Usage: screen_reader_under_xvfb.sh VANTOR WALK.PY
# Exit 77 (skipped) when Xvfb, dbus-run-session, at-spi2-core or pyatspi is
# missing.
set -eu

launcher=/usr/libexec/at-spi-bus-launcher
if [ "${1:-}" != --inside ]; then
    for tool in Xvfb xdpyinfo dbus-run-session "$launcher"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not found"; exit 77; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no pyatspi"; exit 77; }
    exec dbus-run-session -- sh "$0" --inside "$@"
fi
shift
vantor=$1
walk=$2

work=$(mktemp -d)
pids=
cleanup() {
    # shellcheck disable=SC2086
    stop_processes $pids
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work" 1024x768x24
pids="$xvfb_pid"

# The accessibility bus, on which the program and the reader meet.
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids="$! $pids"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$vantor" >"$work/vantor.log" 2>&1 &
pids="$! $pids"

status=0
/usr/bin/python3 "$walk" || status=$?
if [ "$status" != 0 ]; then
    echo "--- program output:"; cat "$work/vantor.log"
    echo "--- accessibility bus:"; cat "$work/bus.log"
    echo "--- X server:"; cat "$work/xvfb.log"
fi
exit "$status"
