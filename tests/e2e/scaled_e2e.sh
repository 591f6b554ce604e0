#!/usr/bin/env bash
# The enlarged window: every game pixel an exact block, clicks mapped back to game pixels, and the factor chosen
# from the screen or forced through PLIMZO_SCALE.
# Usage: scaled_e2e.sh PATH_TO_PLIMZO
source "$(dirname "$(realpath "$0")")/prelude.sh" "$1"

first_frame_at_3() { all_colour "$1" 51 123 333 189 64 64 64; }

start_display 1024x768 || exit 1

# The same new game at factor 1 and factor 3.
start_game "$WORK/one" PLIMZO_SCALE=1 || { echo "no window at factor 1"; exit 1; }
check "factor 1 shows the game's own 152 x 166" test "$(window_size "$game_window")" = 152x166
check "factor 1 draws its first frame" shoot_until "$game_window" scale1 first_frame "$WORK/scale1.px"
check "factor 1 closes normally" close_game

start_game "$WORK/three" PLIMZO_SCALE=3 || { echo "no window at factor 3"; exit 1; }
check "factor 3 opens a 456 x 498 window" test "$(window_size "$game_window")" = 456x498
check "factor 3 draws its first frame" shoot_until "$game_window" scale3 first_frame_at_3 "$WORK/scale3.px"
check "every game pixel is an exact 3 x 3 block" zero "$(mixed_blocks "$WORK/scale3.px" 3)"
convert "$SHOTS/scale3.png" -sample 152x166 "$WORK/reduced.png" && table "$WORK/reduced.png" "$WORK/reduced.px"
check "reduced back to 152 x 166 it is the factor 1 window exactly" \
    zero "$(differences_between "$WORK/scale1.px" "$WORK/reduced.px")"
check_initial_form "$WORK/reduced.px" "$WORK/background.px"

# Mouse positions map back by whole division: window column 47 is game column 15, left of button 0, and window
# column 140 is game column 46, its last. Rounding instead would get both wrong. Events are handled in order, so
# once the second click shows, the first has been handled too.
row=$((3 * (BUTTON_Y + 8)))
xdotool mousemove --window "$game_window" 47 "$row" click 1
xdotool mousemove --window "$game_window" 140 "$row" click 1
check "a click on the last column of the enlarged button 0 turns it green" \
    shoot_until "$game_window" held3 all_colour "$WORK/held3.px" 51 339 87 45 0 224 0
xdotool mousemove --window "$game_window" $((3 * (BUTTON_X[1] + 15))) "$row" click 1
check "a click in the middle of enlarged button 1 turns it green" \
    shoot_until "$game_window" held3b all_colour "$WORK/held3b.px" 171 339 87 45 0 224 0
check "button 0 is still green: the click left of it did nothing" all_colour "$WORK/held3b.px" 51 339 87 45 0 224 0
check "button 2 stays dark red" all_colour "$WORK/held3b.px" 291 339 87 45 128 0 0
check "the green is exactly two enlarged buttons' insides" test "$(count_colour "$WORK/held3b.px" 0 0 456 498 0 224 0)" -eq $((2 * 87 * 45))
check "factor 3 closes normally" close_game
check "factor 3 saves as any window does" save_holds "$WORK/three/Plimzo.dat" 20 0
stop_display

# On a large screen the factor comes from the display: the largest whose window height stays within a third of it.
start_display 3840x2160 || exit 1
height=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
factor=$((height / 3 / 166))
((factor > 8)) && factor=8
((factor < 1)) && factor=1
for forced in "" 0 9 x3 3x -2; do
    start_game "$WORK/large$forced" PLIMZO_SCALE="$forced" || { check "a window opens with PLIMZO_SCALE='$forced'" false; continue; }
    check "with PLIMZO_SCALE='$forced' a ${height}-line screen gets factor $factor" \
        test "$(window_size "$game_window")" = "$((152 * factor))x$((166 * factor))"
    close_game
done
check "the large screen's factor enlarges at all" test "$factor" -gt 1

cd / && rm -rf "$WORK"
finish
