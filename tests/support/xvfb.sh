# Sourced by the tests that run a real program on a virtual X server. The
# functions that can fail call the caller's own `fail MESSAGE`.
#
# start_xvfb WORK_DIR SCREEN (e.g. 1024x768x24) starts Xvfb, sets xvfb_pid,
# exports DISPLAY and returns once the server answers; on failure it prints
# the server's log and exits 1. The server picks a free display itself and
# writes its number, so no number is guessed and parallel runs do not meet;
# on a busy machine that number can come before the server takes
# connections, hence the wait for xdpyinfo. -noreset: by default the server
# resets when its last client leaves (the wait's xdpyinfo, or the
# accessibility bus launcher), and a program connecting during that reset
# is refused.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>"$1/display" 2>"$1/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    [ -s "$1/display" ] || { echo "FAIL: Xvfb did not start"; cat "$1/xvfb.log"; exit 1; }
    DISPLAY=":$(cat "$1/display")"
    export DISPLAY
    unset XAUTHORITY
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "FAIL: Xvfb on $DISPLAY does not answer"
    cat "$1/xvfb.log"
    exit 1
}

# stop_processes PID...: ends each of the processes still running and
# reaps it; for the scripts' exit traps.
stop_processes() {
    for child in "$@"; do
        kill "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    done
}

# wait_for_window TITLE PID: waits up to 15 s for a visible window titled
# exactly TITLE (xdotool matches a regular expression) and sets `window` to
# its id; fails when the program PID ends first or no such window shows.
wait_for_window() {
    window=
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        kill -0 "$2" 2>/dev/null || fail "the program ended before showing its window"
        sleep 0.1
    done
    fail "no visible window titled '$1'"
}

# close_window SEND_CLOSE_REQUEST WINDOW PID: asks the window to close as a
# window manager's close button does, waits up to 10 s for the program to
# end on its own and sets `status` to its exit status; fails when the
# request cannot be sent or the program keeps running.
close_window() {
    "$1" "$2" || fail "could not send the close request"
    for _ in $(seq 100); do
        kill -0 "$3" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$3" 2>/dev/null; then fail "still running 10 s after the close request"; fi
    status=0
    wait "$3" || status=$?
}
