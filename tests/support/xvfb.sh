# Sourced by the tests that run a real program on a virtual X server.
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
