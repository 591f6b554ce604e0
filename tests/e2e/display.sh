# A private X display for one end-to-end script: its own Xvfb and openbox, both stopped when the script exits.
# Source it, then call start_display [WIDTHxHEIGHT]; DISPLAY is exported for the rest of the script.

_display_pids=()

stop_display() {
    local pid
    for pid in "${_display_pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    _display_pids=()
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

start_display() {
    local size=${1:-1024x768}
    local numberfile
    numberfile=$(mktemp)
    # Xvfb picks a free display number itself and writes it down, so parallel tests never collide.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numberfile" 2>/dev/null &
    _display_pids+=($!)
    trap stop_display EXIT
    retry 100 test -s "$numberfile" || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$numberfile")"
    rm -f "$numberfile"
    retry 100 xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }
    # A real window manager, so that windows get frames, placement and a close request as on a desktop.
    openbox --sm-disable >/dev/null 2>&1 &
    _display_pids+=($!)
    retry 100 wmctrl -m >/dev/null 2>&1 || { echo "openbox did not start on $DISPLAY" >&2; return 1; }
}
