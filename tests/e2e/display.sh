# A private X display for one script: its own Xvfb and openbox, so that parallel scripts never share a screen.
# Source it, call start_display [WIDTHxHEIGHT] (DISPLAY is exported for the rest of the script), and call
# stop_display from the script's exit trap. start_bare_display gives an X server alone instead.

_display_pids=()

# The window manager goes first, then the server it draws on.
stop_display() {
    local i pid
    for ((i = ${#_display_pids[@]} - 1; i >= 0; i--)); do
        pid=${_display_pids[i]}
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    _display_pids=()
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

# _start_xvfb WIDTHxHEIGHT LOG [XVFB_OPTION...]: the server, on a display number of its own, answering on DISPLAY;
# what it writes goes to LOG.
_start_xvfb() {
    local size=$1 log=$2 numberfile
    shift 2
    # A script ended by a signal exits instead, so that its exit trap takes the display down with it.
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    numberfile=$(mktemp)
    # Xvfb picks a free display number itself and writes it down, so parallel tests never collide.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$numberfile" 2>"$log" &
    _display_pids+=($!)
    retry 100 test -s "$numberfile" || { echo "Xvfb did not start" >&2; rm -f "$numberfile"; return 1; }
    export DISPLAY=":$(head -n1 "$numberfile")"
    rm -f "$numberfile"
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
