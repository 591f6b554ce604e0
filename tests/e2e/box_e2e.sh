#!/usr/bin/env bash
# The program's own box wherever the game runs on Linux: F1's How to play on an X server alone at 800 x 600 (no window
# manager, so the box must take the keyboard itself), in English and Japanese at 800 x 600 and 1920 x 1080, and on
# weston at 200 % with a 960 x 540 output and no zenity, in Japanese once; the box that says a save's coins cannot be kept, naming a folder in French and in Japanese, the same in the C locale
# as in UTF-8's. Each time the box lies wholly on the screen, its OK button with it, and Return, Escape and a click on
# OK close it, the coins untouched.
# Usage: box_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
source "$here/weston.sh"
begin_script "$@"

# The box's ground, which nothing else on these screens shows, and from its bottom edge to the middle of its OK button
# (ui/sdl/own_box.cpp, ui/sdl/box_layout.h).
BOX_GROUND='rgb(240,238,232)'
OK_ABOVE_BOTTOM=$((12 + 23 / 2))

ended_with_coins_untouched() { kill -TERM "$game_pid" && await_exit "$game_pid" && save_exact "$1" 30 40; }

# ---- An X server alone: the box is found by its title among the server's windows, without a window manager ----

# F1's box is found by its title, which is in the player's language.
box_title="How to play Plimzo"
await_box() { box= && retry 100 _box_shown; }
_box_shown() {
    box=$(LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | awk -v title="\"$box_title\"" 'index($0, title) { print $1; exit }')
    [[ -n $box ]]
}
box_gone() { retry 100 eval '! _box_shown'; }
# on_the_screen WIDTH HEIGHT: the box lies wholly within a screen of that size.
on_the_screen() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$box")"
    ((X >= 0 && Y >= 0 && X + WIDTH <= $1 && Y + HEIGHT <= $2))
}
click_ok() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - OK_ABOVE_BOTTOM)) click 1
}

start_bare_display 800x600 || exit 1
check "bare X: the game starts from 30 coins" game_of_30_coins bare
# Without a window manager the keyboard goes where the pointer is: F1 is typed over the game's window, and the keys
# that follow go wherever the X server sends them, as a player's would.
xdotool mousemove --window "$game_window" 10 10
for way in Return Escape click; do
    xdotool key F1
    check "bare X: F1 opens the box ($way)" await_box
    check "bare X: the box and its OK button lie wholly on the 800 x 600 screen ($way)" on_the_screen 800 600
    shoot "$box" "bare.$way"
    if [[ $way == click ]]; then click_ok; else xdotool key "$way"; fi
    check "bare X: $way closes the box" box_gone
    xdotool mousemove --window "$game_window" 10 10
done
check "bare X: the game ends with its coins untouched" ended_with_coins_untouched "$WORK/bare/Plimzo.dat"
stop_display

# ---- F1 in Japanese and in English on the smallest screen and a large one: the box drawn with the program's own ----
# ---- face, which needs no core X font, every line and OK on the screen ----

# game_in NAME LOCALE: a game from 30 coins in $WORK/NAME with LANG at LOCALE, its first frame drawn at whatever scale
# the screen gives its window.
game_in() {
    mkdir -p "$WORK/$1"
    write_save "$WORK/$1/Plimzo.dat" 30 40
    start_game "$WORK/$1" LANG="$2" && shoot_until "$game_window" "$1" first_frame_at_any_scale
}
first_frame_at_any_scale() {
    convert "$1" -sample "${FORM_WIDTH}x$FORM_HEIGHT" "$1.form.png" && first_frame "$1.form.png"
}
japanese_title=$(translation_of ja "How to play Plimzo")
for size in 800x600 1920x1080; do
    start_bare_display "$size" || exit 1
    for language in en ja; do
        if [[ $language == ja ]]; then locale=ja_JP.UTF-8 box_title=$japanese_title; else locale=en_US.UTF-8 box_title="How to play Plimzo"; fi
        check "$size, $language: the game starts" game_in "$language.$size" "$locale"
        xdotool mousemove --window "$game_window" 10 10 key F1
        check "$size, $language: F1 opens the box, titled \"$box_title\"" await_box
        check "$size, $language: the box and its OK button lie wholly on the screen" on_the_screen ${size/x/ }
        shoot "$box" "help.$language.$size"
        xdotool key Return
        check "$size, $language: Return closes the box" box_gone
        check "$size, $language: the game ends with its coins untouched" \
            ended_with_coins_untouched "$WORK/$language.$size/Plimzo.dat"
    done
    stop_display
done
box_title="How to play Plimzo"

# ---- A save that cannot be kept, in a folder named in French and Japanese: the same box in any locale ----

start_display 1366x768 || exit 1
folder="$WORK/Jeux vidéo/ゲーム"
# told_in LOCALE: starts the game on the write-protected save with LANG and LC_ALL at LOCALE, shoots its box as
# told.LOCALE and dismisses it with Return; the game's window then shows.
told_in() {
    launch_game "$folder" LANG="$1" LC_ALL="$1" && dismiss_message_box "told.$1" && await_shown_window
}
# closed_and_told LOCALE: the close, after which a box (with no window under it) says the coins could not be stored,
# and the program ends with status 1.
closed_and_told() {
    wmctrl -i -c "$game_window" && dismiss_message_box "told.$1.closed" && await_failure "$game_pid"
}
mkdir -p "$folder"
write_save "$folder/Plimzo.dat" 30 40
chmod a-w "$folder/Plimzo.dat"
for locale in C C.UTF-8; do
    check "$locale: a box says the coins cannot be kept, and Return closes it" told_in "$locale"
    check "$locale: the close says in a box that they could not be stored, and the program ends with status 1" \
        closed_and_told "$locale"
    check "$locale: the save is as it was" save_exact "$folder/Plimzo.dat" 30 40
done
check "the box names the folder the same in the C locale as in UTF-8's" \
    zero "$(compare -metric AE "$SHOTS/told.C.png" "$SHOTS/told.C.UTF-8.png" null: 2>&1)"
stop_display

# ---- weston at 200 % with a 960 x 540 output, no zenity: the box found on weston's output by its ground ----

# SDL's Wayland driver loads Mesa and libdecor's plugin, whose allocations LeakSanitizer cannot name (wayland_e2e).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
start_display 2000x1200 || exit 1
start_weston 960x540 || exit 1
output_width=1920 output_height=1080
# The bounds of what has the box's ground in weston's output, "X Y WIDTH HEIGHT" in device pixels, from the shot NAME;
# the box is there when they are wider than a few of the game's pixels.
box_in() {
    shoot "$weston_window" "$1" &&
        convert "$SHOTS/$1.png" -fill black +opaque "$BOX_GROUND" -format '%@' info: 2>/dev/null |
        sed -n 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\3 \4 \1 \2/p' | grep -v '^0 0 0 0$'
}
await_weston_box() { retry 100 _weston_box_shown "$1"; }
_weston_box_shown() { read -r bx by bw bh < <(box_in "$1") && ((bw > 100)); }
weston_box_gone() { retry 100 _no_weston_box "$1"; }
_no_weston_box() { ! _weston_box_shown "$1"; }
# The box lies wholly within the output, and every one of its pixels is a whole 2 x 2 block of device pixels.
whole_and_crisp() {
    ((bx > 0 && by > 0 && bx + bw < output_width && by + bh < output_height)) &&
        convert "$SHOTS/$1.png" -crop "${bw}x$bh+$bx+$by" +repage "$WORK/box.png" &&
        convert "$WORK/box.png" -sample 50% -sample 200% "$WORK/box.blocks.png" &&
        zero "$(compare -metric AE "$WORK/box.png" "$WORK/box.blocks.png" null: 2>&1)"
}
# A game of its own for each way, as weston leaves the keyboard with nobody once a window goes: its window has it as
# it opens. The click's game is a Japanese player's.
for way in Return Escape click; do
    mkdir -p "$WORK/wayland.$way"
    write_save "$WORK/wayland.$way/Plimzo.dat" 30 40
    [[ $way == click ]] && locale=ja_JP.UTF-8 || locale=en_US.UTF-8
    (cd "$WORK/wayland.$way" && exec env -u DISPLAY -u SDL_VIDEODRIVER PATH=/nonexistent LANG="$locale" \
        WAYLAND_DISPLAY="$wayland_socket" "$plimzo" 2>"$WORK/wayland.$way.err") &
    game_pid=$!
    check "weston: the game's window shows ($way)" retry 100 eval 'shoot "$weston_window" weston.game &&
        (($(count_colour "$SHOTS/weston.game.png" 0 0 100000 100000 $PICTURE2_GROUND) > $(area_of $PICTURE2)))'
    xdotool windowfocus "$weston_window" key F1
    check "weston: F1 opens the box without zenity ($way)" await_weston_box "weston.$way"
    check "weston: the box lies wholly on the 960 x 540 output, drawn in whole device pixels ($way)" \
        whole_and_crisp "weston.$way"
    if [[ $way == click ]]; then
        xdotool mousemove --window "$weston_window" $((bx + bw / 2)) $((by + bh - 2 * OK_ABOVE_BOTTOM)) click 1 \
            mousemove --window "$weston_window" 1 1
    else
        xdotool windowfocus "$weston_window" key "$way"
    fi
    check "weston: $way closes the box" weston_box_gone "weston.$way.after"
    check "weston: the game ends with its coins untouched ($way)" \
        ended_with_coins_untouched "$WORK/wayland.$way/Plimzo.dat"
done
finish
