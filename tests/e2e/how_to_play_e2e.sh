#!/usr/bin/env bash
# How to play on F1: a box over the game's window that fits a 1366 x 768 screen, opened at once between turns and only
# once the reels rest when asked for during a spin, which never stops the reels; Return closes it and leaves the coins
# alone, and a Return held to close it never starts a turn; a close waits for it; an ending signal or the X server
# going away while it is open stores the coins of that moment and ends the program as it always has.
# Each game starts from a save of 30 coins and a record of 40.
# Usage: how_to_play_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

SCREEN_WIDTH=1366 SCREEN_HEIGHT=768

# played_game NAME [VAR=VALUE...]: game_of_30_coins (library.sh), with one turn played: 29 coins.
played_game() { game_of_30_coins "$@" && play_turn "$1"; }

# F1 and the other keys go to the game's window through the keyboard, as a player types them.
press_on_game() { xdotool windowactivate --sync "$game_window" key "$1"; }
score_kept() { zero "$(differences_in "$1" "$2" $SCORE_COUNTER)"; }
reels_moved() { nonzero "$(differences_in "$1" "$2" $PICTURE2)"; }

# The box's frame: the window manager's decorations around its client area.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# fits_the_screen BOX: the box and its frame lie within the screen, wholly, with no need to scroll.
fits_the_screen() {
    local X Y WIDTH HEIGHT left right top bottom
    eval "$(xdotool getwindowgeometry --shell "$1")"
    read -r left right top bottom < <(frame_extents "$1")
    ((WIDTH + left + right <= SCREEN_WIDTH && HEIGHT + top + bottom <= SCREEN_HEIGHT))
}
owned_by_the_game() { [[ $(xprop -id "$1" WM_TRANSIENT_FOR) == *" $(printf '0x%x' "$game_window")" ]]; }

start_display "${SCREEN_WIDTH}x$SCREEN_HEIGHT" || exit 1

# ---- Between turns: at once; Return closes it, and the coins stay as they were ----
check "between turns: a turn is played from 30 coins" played_game between
press_on_game F1
check "between turns: F1 opens the box" await_help_box
check "between turns: the box belongs to the game's window" owned_by_the_game "$help_box"
check "between turns: the box fits a ${SCREEN_WIDTH} x ${SCREEN_HEIGHT} screen" fits_the_screen "$help_box"
shoot "$help_box" between.box
xdotool key --window "$help_box" Return
check "between turns: Return closes the box" help_box_gone
check "between turns: the game's window shows the turn's end again" \
    shoot_until "$game_window" between.after turn_over
check "between turns: the SCORE counter kept its value" score_kept "$SHOTS/between.over.png" "$SHOTS/between.after.png"
# A click on the start button made while the box is open (the window moved out from under it) starts nothing once
# the box has gone: a press must begin after the box.
press_on_game F1
check "a click during the box: the box opens again" await_help_box
xdotool windowmove "$game_window" $((SCREEN_WIDTH - 160)) 40 windowmove "$help_box" 0 0
click_start "$game_window"
xdotool key --window "$help_box" Return
check "a click during the box: the box closes" help_box_gone
click_after_box between.closed 0
check "a click during the box: after it a click on button 0 holds its reel (green): no turn began" \
    shoot_until "$game_window" between.click button_is 0 $GREEN
check "a click during the box: the SCORE counter kept its value" \
    score_kept "$SHOTS/between.over.png" "$SHOTS/between.click.png"
click_button "$game_window" 0
# A close while the box is open waits for the box, as the window cannot be closed under it.
press_on_game F1
check "a close during the box: the box opens again" await_help_box
wmctrl -i -c "$game_window"
check "a close during the box: the box stays, and the program waits for it" \
    eval 'help_box_shown && kill -0 "$game_pid"'
xdotool key --window "$help_box" Return
check "a close during the box: once the box is closed the program ends normally" await_exit "$game_pid"
check "a close during the box: the save holds the 29 coins and the record of 40" \
    save_exact "$WORK/between/Plimzo.dat" 29 40

# ---- Return held down for a second to close the box starts no turn ----
# The box goes at the key's first repeat; the repeats that follow reach the game's window, and none is a press.
check "held Return: a turn is played from 30 coins" played_game held
press_on_game F1
check "held Return: F1 opens the box" await_help_box
xdotool windowactivate --sync "$help_box" keydown Return
sleep 1
xdotool keyup Return
check "held Return: the box has gone" help_box_gone
click_after_box held.closed 0
check "held Return: after it a click on button 0 holds its reel (green): no turn began" \
    shoot_until "$game_window" held.after button_is 0 $GREEN
check "held Return: the start button is enabled" start_enabled "$SHOTS/held.after.png"
check "held Return: the SCORE counter kept its value" score_kept "$SHOTS/held.over.png" "$SHOTS/held.after.png"
click_button "$game_window" 0
check "held Return: Enter pressed afresh starts a turn" \
    eval 'press_on_game Return && shoot_until "$game_window" held.pressed start_disabled'
for i in 0 1 2; do click_button "$game_window" "$i"; done
check "held Return: that turn ends" patiently shoot_until "$game_window" held.over2 turn_over
check "held Return: the close ends the program normally" close_game
check "held Return: the save holds the two turns' coins, 28, and the record of 40" \
    save_exact "$WORK/held/Plimzo.dat" 28 40

# ---- F1 during a spin: the reels spin on, and the box opens once they rest ----
check "in a spin: the game starts from 30 coins" game_of_30_coins spin
click_start "$game_window"
check "in a spin: the start button sets the reels spinning" shoot_until "$game_window" spin.spun start_disabled
press_on_game F1
shoot "$game_window" spin.f1a && sleep 0.2 && shoot "$game_window" spin.f1b
check "in a spin: after F1 the reels go on turning" reels_moved "$SHOTS/spin.f1a.png" "$SHOTS/spin.f1b.png"
check "in a spin: no box opens while they spin" eval '! help_box_shown'
for i in 0 1 2; do click_button "$game_window" "$i"; done
check "in a spin: once the reels rest the box opens" await_help_box
xdotool key --window "$help_box" Return
check "in a spin: Return closes it" help_box_gone
check "in a spin: the turn was over: the start button is back and every button dark red" \
    shoot_until "$game_window" spin.after turn_over
check "in a spin: the close ends the program normally" close_game
check "in a spin: the save holds the turn's coin taken, 29, and the record of 40" \
    save_exact "$WORK/spin/Plimzo.dat" 29 40

# ---- Ending signals while the box is open: the coins of that moment are stored, and the program ends normally ----
# Background jobs of a script ignore SIGINT; the game gets the default a terminal gives.
for signal in TERM HUP INT; do
    name=sig$signal
    check "SIG$signal: a turn is played from 30 coins" played_game "$name" --default-signal=INT
    press_on_game F1
    check "SIG$signal: F1 opens the box" await_help_box
    kill -"$signal" "$game_pid"
    check "SIG$signal while the box is open ends the program normally" await_exit "$game_pid"
    check "SIG$signal while the box is open stores 29 coins and the record of 40" \
        save_exact "$WORK/$name/Plimzo.dat" 29 40
    check "SIG$signal: the box has gone with the program" help_box_gone
done

# ---- The X server going away while the box is open: the coins are stored once, and the end is a failure, as ever.
# Last, since the display is gone afterwards. ----
check "lost X: a turn is played from 30 coins" played_game lost
press_on_game F1
check "lost X: F1 opens the box" await_help_box
lose_x_server
await_end "$game_pid"
check "lost X: the program ends by itself with status 1 (got ${end_status:-no end within 10 s})" \
    test "${end_status:-}" = 1
check "lost X: the save holds the 29 coins of that moment and the record of 40" \
    save_exact "$WORK/lost/Plimzo.dat" 29 40
check "lost X: it says so once, from the game and not from its box" \
    test "$(grep -c "the window was closed by the window system" "$WORK/lost.err")" = 1

finish
