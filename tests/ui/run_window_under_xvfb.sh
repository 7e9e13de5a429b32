#!/bin/sh
# Starts the real program on a virtual X server, without a window manager or
# under openbox, and checks what a user would first see: one window with the
# caption, a client area of 678 x 539 that cannot be resized, its outer frame
# centred on the screen to within 1 px (without a manager there is no
# frame: the client area is centred); presses
# Enter to calculate the field's 7.100 and saves a screenshot of the window
# to SCREENSHOT; then asks it to close as a window manager's close button
# does, and checks that the program ends with status 0.
# Usage: run_window_under_xvfb.sh VANTOR SEND_CLOSE_REQUEST SCREENSHOT [openbox]
# Exit 77 (skipped) when the X tools, or openbox when asked for, are missing.
set -eu

for tool in Xvfb xdpyinfo xdotool xwininfo xprop import identify; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool not found"; exit 77; }
done
vantor=$1
send_close_request=$2
screenshot=$3
manager=${4:-}
if [ -n "$manager" ]; then
    command -v "$manager" >/dev/null 2>&1 || { echo "skipped: $manager not found"; exit 77; }
fi

work=$(mktemp -d)
pid=
xvfb_pid=
manager_pid=
cleanup() {
    # shellcheck disable=SC2086
    stop_processes $pid $manager_pid $xvfb_pid
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work" 1024x768x24

if [ -n "$manager" ]; then
    "$manager" --sm-disable >"$work/manager.log" 2>&1 &
    manager_pid=$!
    # The manager is ready once it announces what it supports on the root.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS ||
        { echo "FAIL: $manager did not start"; cat "$work/manager.log"; exit 1; }
fi

title=' Calculs pour antennes Vantor'

log="$work/vantor.log"
fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null || true
    echo "--- program output:"; cat "$log"
    exit 1
}

QT_QPA_PLATFORM=xcb "$vantor" >"$log" 2>&1 &
pid=$!

wait_for_window "$title" "$pid"

name=$(xdotool getwindowname "$window")
[ "$name" = "$title" ] || fail "caption is '$name'"

info=$(xwininfo -id "$window")
width=$(echo "$info" | sed -n 's/^ *Width: //p')
height=$(echo "$info" | sed -n 's/^ *Height: //p')
left=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
top=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
[ "$width" = 678 ] && [ "$height" = 539 ] || fail "client area is ${width}x$height"
# The frame's widths (left, right, top, bottom); none without a manager.
frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
[ -n "$frame" ] || frame=0,0,0,0
[ -n "$manager" ] && [ "$frame" = 0,0,0,0 ] && fail "$manager drew no frame"
IFS=, read -r frame_left frame_right frame_top frame_bottom <<EOF2
$frame
EOF2
outer_left=$((left - frame_left))
outer_top=$((top - frame_top))
outer_width=$((width + frame_left + frame_right))
outer_height=$((height + frame_top + frame_bottom))
# Twice the offset of the frame's centre from the centre of 1024 x 768.
dx=$((2 * outer_left + outer_width - 1024))
dy=$((2 * outer_top + outer_height - 768))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
    fail "frame ${outer_width}x$outer_height at $outer_left,$outer_top is not centred"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | grep -q 'minimum size: 678 by 539' || fail "resizable: $hints"
echo "$hints" | grep -q 'maximum size: 678 by 539' || fail "resizable: $hints"
xprop -id "$window" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW || fail "takes no close request"

# Enter in the field, which holds the focus at start, calculates 7.100.
xdotool windowfocus --sync "$window" || fail "could not focus the window"
xdotool key --window "$window" Return
# The results are drawn: the window holds purple pixels of the title line.
# A busy machine may take a while to repaint, so look again for up to 10 s.
purple=0
for _ in $(seq 20); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "the program ended after Enter"
    import -window "$window" "$screenshot" || fail "no screenshot"
    [ "$(identify -format '%wx%h' "$screenshot")" = 678x539 ] || fail "screenshot is not 678x539"
    purple=$(convert "$screenshot" -fill black +opaque '#800080' -fill white -opaque '#800080' \
                 -format '%[fx:mean*w*h]' info:)
    [ "${purple%.*}" -gt 50 ] && break
done
[ "${purple%.*}" -gt 50 ] || fail "no result title after Enter"

# The program must end on its own, at once and without a question.
close_window "$send_close_request" "$window" "$pid"
pid=
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "window mapped ${width}x$height at $left,$top, frame $frame (left, right, top, bottom):"
echo "outer ${outer_width}x$outer_height at $outer_left,$outer_top; 7.100 calculated, screenshot $screenshot;"
echo "closed with exit status 0"
