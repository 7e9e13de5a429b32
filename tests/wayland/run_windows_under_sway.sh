#!/bin/sh
# Both windows as native Wayland clients of a headless compositor (sway):
# the calculator maps at 678 x 539 with its labels empty, and "7,1" then
# Enter draws the results; vantor-design 7.1 draws its VSWR curve. Each
# program ends with status 0 when the compositor asks its window to close.
#
# usage: run_windows_under_sway.sh VANTOR VANTOR_DESIGN SCREENSHOT_DIR
#
# sway refuses to run as root, so under root it runs as `nobody`; the
# programs under test connect to it as the user who runs the test.
set -eu
for tool in sway swaymsg wtype grim convert python3 nec2c setpriv; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not found"; exit 77; }
done
vantor=$1
design=$2
shots=$3
mkdir -p "$shots"

work=$(mktemp -d)
sway_pid=
pid=
cleanup() {
    for child in $pid $sway_pid; do
        kill "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
log=$work/program.log
fail() {
    echo "FAIL: $*"
    echo "--- program output:"; cat "$log" 2>/dev/null || true
    echo "--- sway's log (last lines):"; tail -n 20 "$work/runtime/sway.log" 2>/dev/null || true
    exit 1
}

# The compositor's runtime folder holds its sockets; it belongs to the
# user who runs sway.
runtime=$work/runtime
mkdir -m 700 "$runtime"
echo 'output HEADLESS-1 resolution 1024x768' >"$runtime/config"
as_compositor_user=""
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$runtime"
    chmod 711 "$work"
    as_compositor_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" HOME="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    $as_compositor_user sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
sway_pid=$!
socket=
for _ in $(seq 100); do
    socket=$(cd "$runtime" && ls sway-ipc.*.sock 2>/dev/null | head -n 1) || true
    wayland=$(cd "$runtime" && ls wayland-? 2>/dev/null | head -n 1) || true
    [ -n "$socket" ] && [ -n "$wayland" ] && break
    kill -0 "$sway_pid" 2>/dev/null || fail "sway ended at start"
    sleep 0.1
done
[ -n "$socket" ] && [ -n "$wayland" ] || fail "sway did not start"
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$wayland" SWAYSOCK="$runtime/$socket"
unset DISPLAY

# window_geometry APP_ID: "X,Y WIDTHxHEIGHT" of the contents of the window
# of that application, as grim takes it; empty while there is none.
window_geometry() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == sys.argv[1] and node.get("visible"):
        outer, inner = node["rect"], node["window_rect"]
        print("%d,%d %dx%d" % (outer["x"] + inner["x"], outer["y"] + inner["y"],
                               inner["width"], inner["height"]))
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}

# wait_for_window APP_ID: sets `geometry` once the window shows.
wait_for_window() {
    geometry=
    for _ in $(seq 150); do
        geometry=$(window_geometry "$1") || true
        [ -n "$geometry" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
        sleep 0.1
    done
    fail "no window of $1"
}

# count_colour FILE COLOUR: how many pixels of FILE have exactly COLOUR.
count_colour() {
    convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h)]' info:
}

# close_and_expect_success: the compositor closes the focused window, as
# its close binding does; the program must end by itself with status 0.
close_and_expect_success() {
    swaymsg kill >/dev/null || fail "swaymsg kill failed"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running 10 s after the compositor closed its window"
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" = 0 ] || fail "exit status $status after the window was closed"
}

# 1. The calculator: fixed size, empty labels, then the results.
QT_QPA_PLATFORM=wayland "$vantor" >"$log" 2>&1 &
pid=$!
wait_for_window org.vantor.Vantor
size=${geometry#* }
[ "$size" = 678x539 ] || fail "the window is $size, not 678x539"
sleep 1
grim -g "$geometry" "$work/before.png" || fail "grim could not take the window"
# The results' title line is purple; before a calculation nothing is.
[ "$(count_colour "$work/before.png" '#800080')" -eq 0 ] || fail "results shown before a calculation"
# wtype drops its first key while the compositor takes its keymap: wait.
wtype -s 500 '7,1' -s 100 -k Return || fail "wtype could not type"
purple=0
for _ in $(seq 20); do
    sleep 0.5
    grim -g "$geometry" "$shots/wayland-window-7,1.png" || fail "grim could not take the window"
    purple=$(count_colour "$shots/wayland-window-7,1.png" '#800080')
    [ "$purple" -gt 50 ] && break
done
[ "$purple" -gt 50 ] || fail "no results after 7,1 and Enter"
close_and_expect_success
echo "calculator: a ${size} native Wayland window; 7,1 and Enter drew the results ($shots/wayland-window-7,1.png)"

# 2. The design check draws its curve.
QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8 "$design" 7.1 >"$log" 2>&1 &
pid=$!
wait_for_window org.vantor.Vantor.Design
curve=0
for _ in $(seq 240); do
    grim "$shots/wayland-design-7.1.png" 2>/dev/null || true
    [ -s "$shots/wayland-design-7.1.png" ] && curve=$(count_colour "$shots/wayland-design-7.1.png" '#1f4e9c')
    [ "$curve" -gt 300 ] && break
    kill -0 "$pid" 2>/dev/null || fail "vantor-design ended while the check ran"
    sleep 0.5
done
[ "$curve" -gt 300 ] || fail "no VSWR curve within 2 minutes"
close_and_expect_success
echo "vantor-design 7.1: a native Wayland window ${geometry#* } with its VSWR curve ($shots/wayland-design-7.1.png)"
