#!/usr/bin/env bash
# The enlarged window: every game pixel an exact block, clicks mapped back to game pixels, and the factor chosen
# from the screen or forced through PLIMZO_SCALE.
# Usage: scaled_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

# button_is_at_3 SHOT I R G B: the inside of enlarged stop/hold button I is all that colour.
button_is_at_3() { all_colour "$1" $(scaled ${STOP_BUTTON_INSIDES[$2]} 3) "$3" "$4" "$5"; }
first_frame_at_3() { all_colour "$1" $(scaled $PICTURE2 3) $PICTURE2_GROUND; }
# at_factor_1 SHOT CONDITION: the condition asked of the factor 3 shot reduced to the game's own pixels.
at_factor_1() { convert "$1" -sample "${FORM_WIDTH}x$FORM_HEIGHT" "$1.reduced.png" && "$2" "$1.reduced.png"; }
click_at_3() { click_at "$game_window" $((3 * $1)) $((3 * $2)); }

# The window's client area lies on the screen, with room above it for the title bar.
on_screen() {
    local x y w h
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    ((x >= 0 && y > 0 && x + w <= screen_width && y + h <= screen_height))
}

start_display 1024x768 || exit 1

# The same new game at factor 1 and factor 3.
start_game "$WORK/one" PLIMZO_SCALE=1 || { echo "no window at factor 1"; exit 1; }
check "factor 1 shows the game's own $FORM_WIDTH x $FORM_HEIGHT" \
    test "$(window_size "$game_window")" = "${FORM_WIDTH}x$FORM_HEIGHT"
check "factor 1 draws its first frame" shoot_until "$game_window" scale1 first_frame
check "factor 1 closes normally" close_game

start_game "$WORK/three" PLIMZO_SCALE=3 || { echo "no window at factor 3"; exit 1; }
check "factor 3 opens a $((3 * FORM_WIDTH)) x $((3 * FORM_HEIGHT)) window" \
    test "$(window_size "$game_window")" = "$((3 * FORM_WIDTH))x$((3 * FORM_HEIGHT))"
check "factor 3 draws its first frame" shoot_until "$game_window" scale3 first_frame_at_3
check "every game pixel is an exact 3 x 3 block" zero "$(mixed_blocks "$SHOTS/scale3.png" 3)"
convert "$SHOTS/scale3.png" -sample "${FORM_WIDTH}x$FORM_HEIGHT" "$SHOTS/reduced.png"
check "reduced back to $FORM_WIDTH x $FORM_HEIGHT it is the factor 1 window exactly" \
    zero "$(differences_between "$SHOTS/scale1.png" "$SHOTS/reduced.png")"
check_initial_form "$SHOTS/reduced.png"

# Mouse positions map back by whole division: the window column just left of enlarged button 0 is game column 15,
# left of the button, and the last window column of its last game column is game column 46, its last. Rounding
# instead would get both wrong. Events are handled in order, so once the second click shows, the first has been
# handled too.
read -r left top width height <<<"${STOP_BUTTONS[0]}"
row=$((3 * (top + height / 2)))
click_at "$game_window" $((3 * left - 1)) "$row"
click_at "$game_window" $((3 * (left + width - 1) + 2)) "$row"
check "a click on the last column of the enlarged button 0 turns it green" \
    shoot_until "$game_window" held3 button_is_at_3 0 $GREEN
read -r x y _ <<<"$(centre_of ${STOP_BUTTONS[1]})"
click_at "$game_window" $((3 * x)) $((3 * y))
check "a click in the middle of enlarged button 1 turns it green" \
    shoot_until "$game_window" held3b button_is_at_3 1 $GREEN
check "button 0 is still green: the click left of it did nothing" button_is_at_3 "$SHOTS/held3b.png" 0 $GREEN
check "button 2 stays dark red" button_is_at_3 "$SHOTS/held3b.png" 2 $DARK_RED
check "the green is exactly two enlarged buttons' insides" \
    test "$(count_colour "$SHOTS/held3b.png" $(scaled 0 0 $FORM_WIDTH $FORM_HEIGHT 3) $GREEN)" \
    -eq $((2 * $(area_of $(scaled ${STOP_BUTTON_INSIDES[0]} 3))))
check "factor 3 closes normally" close_game
check "factor 3 saves as any window does" save_holds "$WORK/three/Plimzo.dat" 20 0

# A frame puts on the screen only what changed: the reel windows while they spin, a button, a counter. After a whole
# turn the screen must still show exactly the frame that presenting all of the window gives, which minimising and
# restoring the window brings (an expose presents the whole window).
start_game "$WORK/turn3" PLIMZO_SCALE=3 || { echo "no window for the turn at factor 3"; exit 1; }
check "factor 3 draws its first frame for the turn" shoot_until "$game_window" turn3.first first_frame_at_3
click_at_3 $(centre_of $START_BUTTON)
check "a click on the enlarged start button starts a turn" \
    shoot_until "$game_window" turn3.spun at_factor_1 start_disabled
for i in 0 1 2; do click_at_3 $(centre_of ${STOP_BUTTONS[$i]}); done
check "the turn at factor 3 ends" patiently shoot_until "$game_window" turn3.over at_factor_1 turn_over
check "after the turn every game pixel is still an exact 3 x 3 block" \
    zero "$(mixed_blocks "$SHOTS/turn3.over.png" 3)"
# Restored, the window comes back blank until the whole frame is presented; then it must equal the shot before.
same_as_before_minimising() { zero "$(differences_between "$SHOTS/turn3.over.png" "$1")"; }
xdotool windowminimize --sync "$game_window"
xdotool windowactivate --sync "$game_window"
check "minimised and restored, the whole window shows exactly what the turn's frames left on the screen" \
    shoot_until "$game_window" turn3.restored same_as_before_minimising
check "the turn at factor 3 closes normally" close_game

# A forced factor too large for the screen is cut down to the largest whose window fits the screen's width and its
# height less 40 lines for the title bar: on 1024 x 768 that is 4, where 8 would put the start button off the screen.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
fits=$(((screen_height - 40) / FORM_HEIGHT < screen_width / FORM_WIDTH ? (screen_height - 40) / FORM_HEIGHT :
    screen_width / FORM_WIDTH))
start_game "$WORK/eight" PLIMZO_SCALE=8 || { echo "no window at factor 8"; exit 1; }
check "PLIMZO_SCALE=8 on a ${screen_width}x$screen_height screen opens at factor $fits, not 8" \
    test "$(window_size "$game_window")" = "$((fits * FORM_WIDTH))x$((fits * FORM_HEIGHT))"
check "the cut factor is still an enlargement" test "$fits" -gt 1
check "the window lies wholly on the screen, below its title bar" on_screen "$game_window"
check "the cut factor closes normally" close_game
stop_display

# On a large screen the factor comes from the display: the largest whose window height stays within a third of it,
# and never above the window's largest factor, 8.
start_display 3840x2160 || exit 1
read -r _ screen_height < <(xdotool getdisplaygeometry)
factor=$((screen_height / 3 / FORM_HEIGHT))
((factor > 8)) && factor=8
((factor < 1)) && factor=1
for forced in "" 0 9 x3 3x -2; do
    start_game "$WORK/large$forced" PLIMZO_SCALE="$forced" ||
        { check "a window opens with PLIMZO_SCALE='$forced'" false; continue; }
    check "with PLIMZO_SCALE='$forced' a ${screen_height}-line screen gets factor $factor" \
        test "$(window_size "$game_window")" = "$((FORM_WIDTH * factor))x$((FORM_HEIGHT * factor))"
    close_game
done
check "the large screen's factor enlarges at all" test "$factor" -gt 1

finish
