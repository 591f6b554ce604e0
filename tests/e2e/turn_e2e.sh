#!/usr/bin/env bash
# Playing through the window: the keys that work the start button, stop clicks reaching the game during a turn,
# and SIGTERM ending the program with the coins stored.
# Usage: turn_e2e.sh PATH_TO_PLIMZO
set -u
plimzo=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/display.sh"
source "$here/shots.sh"
source "$here/form.sh"
source "$here/start_game.sh"

SHOTS=${E2E_SHOTS:-/tmp/e2e-shots}
WORK=$(mktemp -d)
mkdir -p "$SHOTS"
table "$here/../../assets/background.bmp" "$WORK/background.px"
CAPTION="130 10 13 13"  # the start button's face inside its bevel

first_frame() { all_colour "$1" $REEL_INSIDE 64 64 64; }
# Disabled, the caption is etched in grey: no black left on the face.
start_disabled() { zero "$(count_colour "$1" $CAPTION 0 0 0)" && nonzero "$(count_colour "$1" $CAPTION 128 128 128)"; }
start_enabled() { nonzero "$(count_colour "$1" $CAPTION 0 0 0)"; }
sunken() { all_colour "$1" 128 8 17 1 0 0 0 && all_colour "$1" 128 8 1 17 0 0 0; }
reels_drawn() { (($(count_colour "$1" $REEL_INSIDE 64 64 64) < 111 * 63)); }
button_is() { all_colour "$1" $(button_inside "$2") $3 $4 $5; }
score_ink() { awk '$1 >= 72 && $1 < 121 && $2 >= 16 && $2 < 33 && $3 == 0 && $4 == 0 && $5 == 0 { print $1, $2 }' "$1"; }

start_display 1024x768 || exit 1
start_game "$WORK/game" || { echo "no window"; exit 1; }
check "the first frame arrives" shoot_until "$game_window" idle first_frame "$WORK/idle.px"
check "the start button is enabled at first" start_enabled "$WORK/idle.px"
xdotool windowactivate --sync "$game_window"

# Space presses the focused start button in; letting go clicks it and the turn begins.
xdotool keydown space
check "holding Space presses the start button in" shoot_until "$game_window" pressed sunken "$WORK/pressed.px"
check "nothing starts while Space is held" first_frame "$WORK/pressed.px"
xdotool keyup space
check "letting go of Space starts a turn: the start button greys out" \
    shoot_until "$game_window" spinning start_disabled "$WORK/spinning.px"
check "the spinning reels are drawn into the reel display" shoot_until "$game_window" spinning reels_drawn "$WORK/spinning.px"
check "the coin paid for the turn shows on the SCORE counter" \
    test "$(score_ink "$WORK/idle.px")" != "$(score_ink "$WORK/spinning.px")"

# The stop buttons answer while the turn runs, handled inside the turn's frame waits.
for i in 0 1 2; do
    xdotool mousemove --window "$game_window" $((BUTTON_X[i] + 15)) $((BUTTON_Y + 8)) click 1
    check "during the turn a click on button $i stops its reel: red" \
        shoot_until "$game_window" stop$i button_is "$WORK/stop$i.px" "$i" 255 0 0
done
check "once every reel rests the turn ends and the start button is enabled again" \
    patiently shoot_until "$game_window" rested start_enabled "$WORK/rested.px"

# Enter clicks the focused start button at once.
xdotool key Return
check "Enter starts the next turn" shoot_until "$game_window" again start_disabled "$WORK/again.px"

# A plain kill -TERM is a close like any other: the program stores the coins and ends normally.
kill -TERM "$game_pid"
check "SIGTERM ends the program normally" await_exit "$game_pid"
check "SIGTERM stored a save line" save_line_ok "$WORK/game/Plimzo.dat"

cd / && rm -rf "$WORK"
finish
