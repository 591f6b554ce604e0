#!/usr/bin/env bash
# The game on a Wayland desktop at 200 % (weston): its own Wayland window wherever a Wayland display answers, drawn
# in whole device pixels, played by keys and clicks, closed by its close button or SIGTERM with the coins stored;
# X11's window where the Wayland socket is dead; and a window that cannot be shown told in a box, the program ending
# with status 1 and leaving the folder free. Screenshots are of weston's output, in device pixels.
# Usage: wayland_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
source "$here/weston.sh"
begin_script "$@"

# SDL's Wayland driver loads Mesa's software GL and libdecor's plugin and unloads them again, and their allocations
# reach LeakSanitizer without a library to name; the program's own code is leak-checked by the X11 scripts.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# weston's output scale: device pixels per logical pixel, and so per game pixel at the window's factor 1.
output_scale=2

# ---- The game on weston, seen in weston's output ----

# start_on_weston DIR [VAR=VALUE...]: starts the game in DIR with the given environment (no DISPLAY unless given).
start_on_weston() {
    local dir=$1
    shift
    mkdir -p "$dir"
    (cd "$dir" && { [[ -z ${game_errors:-} ]] || exec 2>"$game_errors"; } &&
        exec env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY="$wayland_socket" "$@" "$plimzo") &
    game_pid=$!
}

shoot_weston() { shoot "$weston_window" "$1"; }

# found_exactly NAME: weston's output shows the X11 window's first frame enlarged into exact 2 x 2 blocks somewhere;
# sets game_x and game_y to where, in device pixels.
found_exactly() {
    shoot_weston "$1" || return 1
    read -r game_x game_y < <("$helpers/shot_probe" find "$SHOTS/$1.png" "$WORK/reference2.png")
}

# in_game NAME CONDITION [ARGS...]: shoots weston's output and asks CONDITION SHOT ARGS... of the game's part of it,
# reduced to the game's own pixels.
in_game() {
    local name=$1 condition=$2
    shift 2
    shoot_weston "$name" &&
        convert "$SHOTS/$name.png" -crop "$((FORM_WIDTH * output_scale))x$((FORM_HEIGHT * output_scale))+$game_x+$game_y" \
            +repage -sample "${FORM_WIDTH}x$FORM_HEIGHT" "$SHOTS/$name.game.png" &&
        "$condition" "$SHOTS/$name.game.png" "$@"
}
in_game_until() {
    local name=$1 tries=${SHOOT_TRIES:-50}
    shift
    until in_game "$name" "$@"; do
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.1
    done
}

# Keys go to weston's window on the X display, and from weston to the Wayland window it has focused.
press_keys() { xdotool windowfocus "$weston_window" key --delay 50 "$@"; }
# click_game X Y: a click at that point of the game, in game pixels, in the middle of its device pixels. weston draws
# the pointer into its output, so it is moved off the game afterwards.
click_game() {
    xdotool mousemove --window "$weston_window" $((game_x + $1 * output_scale + 1)) $((game_y + $2 * output_scale + 1)) \
        click 1 mousemove --window "$weston_window" 1 1
}
click_game_button() { click_game $(centre_of ${STOP_BUTTONS[$1]}); }

# The first of the save's values.
score_in() { [[ -f $1 ]] && read -r stored_score _ <"$1" && echo "$stored_score"; }

# bar_whole NAME: weston's output shows the game's title bar (libdecor's, 24 logical pixels above the client area) all
# along the window's width: a row of it near its foot is one colour from the window's left edge to its right.
bar_whole() {
    shoot_weston "$1" &&
        [[ $(convert "$SHOTS/$1.png" -crop "$((FORM_WIDTH * output_scale))x1+$game_x+$((game_y - 2 * output_scale))" \
            +repage -unique-colors -format %w info:) == 1 ]]
}

# check_bar NAME: each window on weston is checked before any key or click: the pointer has been on weston's output
# since before the start, as on any desktop, and whether the bar was drawn whole depended on which of the window's
# first events came first.
check_bar() { check "$1: the title bar spans the whole window" retry 50 bar_whole "$1.bar"; }

no_x_window_of() { [[ -z $(DISPLAY=$xwayland_display xdotool search --pid "$1" 2>/dev/null) ]]; }
zenity_of() { pgrep -P "$1" -x zenity >/dev/null; }
# zenity's box shows on weston's output: much of it has the ground of GTK's own theme, Adwaita's window colour.
ADWAITA_GROUND="246 245 244"
zenity_box_shown() { (($(count_colour "$1" 0 0 100000 100000 $ADWAITA_GROUND) > 100 * 50 * output_scale ** 2)); }
# Much of the dark grey of the reel display, smoothed or not, is on weston's output: a frame of the game is there.
grey_shown() { (($(count_colour "$1" 0 0 100000 100000 $PICTURE2_GROUND) > $(area_of $PICTURE2))); }

start_display 1700x1300 || exit 1

# The frame every Wayland window must show: the X11 window's first frame at factor 1, enlarged into 2 x 2 blocks.
start_game "$WORK/x11" PLIMZO_SCALE=1 SDL_VIDEODRIVER=x11 || { echo "no X11 window at factor 1"; exit 1; }
shoot_until "$game_window" reference first_frame || { echo "no first frame on X11"; exit 1; }
close_game || { echo "the X11 window did not close"; exit 1; }
convert "$SHOTS/reference.png" -sample 200% "$WORK/reference2.png"

start_weston 800x600 || exit 1

# SDL's Wayland driver named with no X display at all: the window must show, not wait unseen holding the save.
start_on_weston "$WORK/native" SDL_VIDEODRIVER=wayland
check "SDL_VIDEODRIVER=wayland without DISPLAY shows the first frame in exact 2 x 2 blocks of device pixels" \
    retry 100 found_exactly native
check_bar native
press_keys Return
check "Return starts a turn" in_game_until native.spun start_disabled
press_keys 1 2 3
check "the keys 1, 2 and 3 stop the reels and the turn ends" patiently in_game_until native.over turn_over
click_game_button 0
check "a click on stop/hold button 0 holds its reel: green" in_game_until native.held button_is 0 $GREEN
kill -TERM "$game_pid"
check "SIGTERM ends the game normally" await_exit "$game_pid"
check "and stores the coins after the turn: 19" test "$(score_in "$WORK/native/Plimzo.dat")" = 19

# A desktop with both displays: the game's window is Wayland's own, and its close button stores the coins.
start_on_weston "$WORK/both" DISPLAY="$xwayland_display"
check "with WAYLAND_DISPLAY and DISPLAY the first frame shows in exact device-pixel blocks" \
    retry 100 found_exactly both
check_bar both
check "and the game has no X window" no_x_window_of "$game_pid"
# libdecor's close button: 16 logical pixels in from the title bar's right end, 12 above the client area.
xdotool mousemove --window "$weston_window" $((game_x + (FORM_WIDTH - 16) * output_scale)) \
    $((game_y - 12 * output_scale)) click 1
check "its close button ends the game normally" await_exit "$game_pid"
check "and stores the coins: 20" test "$(score_in "$WORK/both/Plimzo.dat")" = 20

# A Wayland socket nobody answers, with an X display that works: X11's window.
start_game "$WORK/dead" WAYLAND_DISPLAY=plimzo-nobody
check "a dead Wayland socket with DISPLAY gives an X11 window" test -n "$game_window"
check "which closes normally" close_game

# A Wayland display that does not answer and no X display: the one sentence for no display at all, status 1, and
# nothing from SDL or a box. The display is a name with nothing behind it, or a file where no compositor listens (as a
# killed one leaves its socket).
no_display_said() {
    local errors=$WORK/no-display.err
    (cd "$WORK" && exec env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY="$1" timeout 20 "$plimzo" 2>"$errors")
    (($? == 1)) &&
        [[ $(<"$errors") == "plimzo: there is no display to open the window on; start Plimzo from a desktop session" ]]
}
touch "$WORK/no-compositor"
for dead in plimzo-nobody "$WORK/no-compositor"; do
    check "a dead WAYLAND_DISPLAY ($dead) without DISPLAY: there is no display, said alone" no_display_said "$dead"
done

# XWayland's display is its own, weston's window manager there: on a number another X server holds (the test's Xvfb,
# with openbox) the game's X11 window would go to that server instead of to weston.
weston_wm_on_xwayland() { [[ $(DISPLAY=$xwayland_display wmctrl -m 2>/dev/null) == *"Name: Weston WM"* ]]; }
check "weston's XWayland has a display of its own ($xwayland_display; the test's is $DISPLAY)" \
    retry 100 weston_wm_on_xwayland

# The same pixel check on the XWayland window at scale 2 finds the compositor's smoothing: the check can fail.
start_on_weston "$WORK/xwayland" DISPLAY="$xwayland_display" SDL_VIDEODRIVER=x11 PLIMZO_SCALE=1
check "the XWayland window's frame reaches weston's output" shoot_until "$weston_window" xwayland grey_shown
check "but nowhere as exact device-pixel blocks of the first frame" \
    eval '! "$helpers/shot_probe" find "$SHOTS/xwayland.png" "$WORK/reference2.png" >/dev/null'
kill -TERM "$game_pid"
await_exit "$game_pid"

# A window that gets no surface (SDL's accelerated path refused by the environment): told in a box, status 1. The
# Return is pressed once the box is seen, as a player would: zenity runs a while before its box shows.
game_errors=$WORK/refused.errors start_on_weston "$WORK/refused" SDL_VIDEODRIVER=wayland SDL_FRAMEBUFFER_ACCELERATION=0
check "a window that cannot be shown is told in a box (zenity on Wayland)" retry 100 zenity_of "$game_pid"
check "the box shows on weston's output" patiently shoot_until "$weston_window" refused.box zenity_box_shown
press_keys Return
check "dismissed, the program ends with status 1" await_failure "$game_pid"
check "its standard error says why" grep -q '^plimzo: cannot open the window (SDL_GetWindowSurface: ' "$WORK/refused.errors"
check "nothing is stored" test ! -e "$WORK/refused/Plimzo.dat"
start_on_weston "$WORK/refused" SDL_VIDEODRIVER=wayland
check "the folder is free again: the next start shows its window" retry 100 found_exactly refused.next
check_bar refused.next
kill -TERM "$game_pid"
await_exit "$game_pid"

finish
