# A private X display for one script: its own Xvfb and openbox, so that parallel scripts never share a screen.
# Source it, call start_display [WIDTHxHEIGHT] (DISPLAY is exported for the rest of the script), and call
# stop_display from the script's exit trap. start_bare_display gives an X server alone instead.

_display_pids=()

_display_lock=

# The window manager goes first, then the server it draws on, and then the display number is given back.
stop_display() {
    local i pid
    for ((i = ${#_display_pids[@]} - 1; i >= 0; i--)); do
        pid=${_display_pids[i]}
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    _display_pids=()
    [[ -z $_display_lock ]] || rm -f "$_display_lock"
    _display_lock=
}

# Takes the X server away under the running programs, as a lost display would; stop_display then ends openbox.
lose_x_server() {
    kill "${_display_pids[0]}"
    wait "${_display_pids[0]}" 2>/dev/null
    _display_pids=("${_display_pids[@]:1}")
}

# Bounded polling: runs the command until it succeeds, at most tries times, a tenth of a second apart.
retry() {
    local tries=$1
    shift
    while ! "$@"; do
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.1
    done
}

# _lock_display NUMBER: reserves the display number as X servers do, with a lock file naming a live process (this
# script) made in one step, and sets _display_lock to it; false when the number is taken. Xvfb keeps no lock file
# when it tells its number through -displayfd, and other servers then find a free number only by trying its sockets:
# weston's XWayland trusts an errno that its own log line overwrites where there is no /etc/localtime (a minimal
# root without tzdata), and took the test's display, so the number is locked here for as long as the server runs.
_lock_display() {
    local candidate locked=1
    candidate=$(mktemp /tmp/.plimzo-lock.XXXXXX) || return 1
    printf '%10d\n' "$$" >"$candidate" && chmod 444 "$candidate" && ln "$candidate" "/tmp/.X$1-lock" 2>/dev/null &&
        locked=0
    rm -f "$candidate"
    ((locked == 0)) && _display_lock=/tmp/.X$1-lock
}

# _await_xvfb PID NUMBERFILE: waits (bounded) until the server has written its number, ready for clients; false
# once it has ended instead (its sockets are another server's, one whose lock file this root cannot see).
_await_xvfb() {
    local tries=100
    until [[ -s $2 ]]; do
        kill -0 "$1" 2>/dev/null && ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# _start_xvfb WIDTHxHEIGHT LOG [XVFB_OPTION...]: the server, on the first display number free for it, locked and
# answering on DISPLAY, so that parallel tests and other X servers never share it; what it writes goes to LOG.
_start_xvfb() {
    local size=$1 log=$2 number numberfile pid
    shift 2
    # A script ended by a signal exits instead, so that its exit trap takes the display down with it.
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    numberfile=$(mktemp)
    for ((number = 0; number < 1000; number++)); do
        _lock_display "$number" || continue
        Xvfb ":$number" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$numberfile" 2>"$log" &
        pid=$!
        if _await_xvfb "$pid" "$numberfile"; then
            _display_pids+=("$pid")
            break
        fi
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        rm -f "$_display_lock"
        _display_lock=
    done
    rm -f "$numberfile"
    [[ -n $_display_lock ]] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$number
    retry 100 xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }
}

start_display() {
    local size=${1:-1024x768} tool
    for tool in Xvfb xdpyinfo openbox wmctrl; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    # -noreset: by default the server resets when its last client leaves, and a client connecting right then
    # (openbox, just after xdpyinfo) is refused.
    _start_xvfb "$size" /dev/null -noreset || return 1
    # A real window manager, so that windows get frames, placement and a close request as on a desktop.
    openbox --sm-disable >/dev/null 2>&1 &
    _display_pids+=($!)
    retry 100 wmctrl -m >/dev/null 2>&1 || { echo "openbox did not start on $DISPLAY" >&2; return 1; }
}

# start_bare_display [WIDTHxHEIGHT [CLIENT_LOG]]: an X server alone, as an xinit or kiosk session without a window
# manager has it: no window manager, no other client, and the server resets whenever its last client leaves (refusing
# a client that connects in that moment). CLIENT_LOG, when given, gets the server's line for every client that
# connects, with its pid, and every one that leaves (Xvfb's audit), and for every connection it refuses.
start_bare_display() {
    local size=${1:-1024x768} log=${2:-/dev/null} tool
    for tool in Xvfb xdpyinfo; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    _start_xvfb "$size" "$log" -audit 2
}
