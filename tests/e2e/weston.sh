# A Wayland desktop for one script: weston on the script's own X display, its output at scale 2 (every logical pixel
# two device pixels, as on a laptop at 200 %) drawn into one X window there, with XWayland for X clients. Source it
# after library.sh, call start_display and then start_weston [WIDTHxHEIGHT] (logical pixels); stop_display takes
# weston down before the X server. Sets WAYLAND_DISPLAY's value in wayland_socket, XWayland's display in
# xwayland_display, and weston's X window in weston_window.

start_weston() {
    local size=${1:-800x600} tool
    for tool in weston Xwayland; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    # Wayland's sockets live in a private runtime folder, never the session's, and weston refuses one others can read.
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d "$WORK/runtime.XXXXXX")
    wayland_socket=plimzo-test
    # No blanking or locking while a test waits, and XWayland started with weston.
    printf '[core]\nidle-time=0\nxwayland=true\n[output]\nname=X1\nscale=2\n' >"$WORK/weston.ini"
    # weston tells a taken X display number by the errno of a failed bind, read after its log line, whose time stamp
    # looks the time zone up again where TZ is unset: with no /etc/localtime (a minimal root) that lookup's ENOENT
    # hid the "address in use", and XWayland took another server's number. With TZ set it is looked up only once.
    TZ=${TZ:-UTC} weston --backend=x11-backend.so --use-pixman --config="$WORK/weston.ini" --socket="$wayland_socket" \
        --width="${size%x*}" --height="${size#*x}" --log="$WORK/weston.log" >"$WORK/weston.out" 2>&1 &
    _display_pids+=($!)
    retry 100 test -S "$XDG_RUNTIME_DIR/$wayland_socket" || { echo "weston did not start" >&2; return 1; }
    retry 100 grep -q 'xserver listening on display' "$WORK/weston.log" || { echo "no XWayland" >&2; return 1; }
    xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n1)
    retry 100 _weston_window_found || { echo "weston's window is not on $DISPLAY" >&2; return 1; }
    _settle_desktop || { echo "weston does not draw its desktop" >&2; return 1; }
}
_weston_window_found() {
    weston_window=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
    [[ -n $weston_window ]]
}

# As on a desktop, the game starts on a drawn desktop with the pointer already on it (how a window first shows depends
# on both). The pointer reaches weston's clients only once it is inside weston's window.
_settle_desktop() {
    retry 300 _weston_window_viewable && xdotool mousemove --window "$weston_window" 1 1 && retry 100 _desktop_drawn
}
# On a busy machine weston's window is there some time before the X server shows it, and nothing can be read of it.
_weston_window_viewable() { xwininfo -id "$weston_window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# weston's output is black until its shell has drawn the panel and the background.
_desktop_drawn() {
    shoot "$weston_window" weston.desktop && ! all_colour "$SHOTS/weston.desktop.png" 0 0 100 100 $BLACK
}
