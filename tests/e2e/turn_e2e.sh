#!/usr/bin/env bash
# Playing through the window: the keys that work the start button and the stop/hold buttons, stop clicks reaching the
# game during a turn,
# SIGTERM ending the program with the coins stored, and a turn and a call played with the mouse whose coins the
# counters show and the save keeps.
# Usage: turn_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

sunken() { all_colour "$1" $(top_edge $START_BUTTON) $BLACK && all_colour "$1" $(left_edge $START_BUTTON) $BLACK; }
reels_drawn() { (($(count_colour "$1" $PICTURE2 $PICTURE2_GROUND) < $(area_of $PICTURE2))); }
# The black pixels of the SCORE counter changed between two shots: ink added or taken away.
score_changed() { nonzero $(($(ink_count "$1" "$2" $SCORE_COUNTER) + $(ink_count "$2" "$1" $SCORE_COUNTER))); }

start_display 1024x768 || exit 1
start_game "$WORK/game" || { echo "no window"; exit 1; }
check "the first frame arrives" shoot_until "$game_window" idle first_frame
check "the start button is enabled at first" start_enabled "$SHOTS/idle.png"
xdotool windowactivate --sync "$game_window"

# Space presses the focused start button in; letting go clicks it and the turn begins.
xdotool keydown space
check "holding Space presses the start button in" shoot_until "$game_window" pressed sunken
check "nothing starts while Space is held" first_frame "$SHOTS/pressed.png"
xdotool keyup space
check "letting go of Space starts a turn: the start button greys out" \
    shoot_until "$game_window" spinning start_disabled
check "the spinning reels are drawn into the reel display" shoot_until "$game_window" spinning reels_drawn
check "the coin paid for the turn shows on the SCORE counter" score_changed "$SHOTS/idle.png" "$SHOTS/spinning.png"

# The stop buttons answer while the turn runs, handled inside the turn's frame waits.
for i in 0 1 2; do
    click_button "$game_window" "$i"
    check "during the turn a click on button $i stops its reel: red" \
        shoot_until "$game_window" stop$i button_is "$i" $RED
done
check "once every reel rests the turn ends and the start button is enabled again" \
    patiently shoot_until "$game_window" rested start_enabled

# The keys 1, 2 and 3, on the top row or the keypad, press the stop/hold buttons: between turns they hold a reel and
# let it go again, in a turn they stop it.
xdotool key 1
check "between turns the key 1 holds reel 0: green" shoot_until "$game_window" key1.held button_is 0 $GREEN
xdotool key 1
check "the key 1 again lets reel 0 go: dark red" shoot_until "$game_window" key1.free button_is 0 $DARK_RED
xdotool key KP_3
check "the keypad's 3 holds reel 2" shoot_until "$game_window" key3.held button_is 2 $GREEN
xdotool key KP_3
check "the keypad's 3 again lets reel 2 go" shoot_until "$game_window" key3.free button_is 2 $DARK_RED
xdotool key Return
check "Enter starts a turn" shoot_until "$game_window" keys.turn start_disabled
xdotool key 1
check "in the turn the key 1 stops reel 0: red" shoot_until "$game_window" key1.stop button_is 0 $RED
xdotool key KP_2
check "in the turn the keypad's 2 stops reel 1: red" shoot_until "$game_window" key2.stop button_is 1 $RED
xdotool key 3
check "the key 3 stops reel 2, and the turn ends" patiently shoot_until "$game_window" keys.rested turn_over

# Enter clicks the focused start button at once.
xdotool key Return
check "Enter starts the next turn" shoot_until "$game_window" again start_disabled

# A plain kill -TERM is a close like any other: the program stores the coins and ends normally.
kill -TERM "$game_pid"
check "SIGTERM ends the program normally" await_exit "$game_pid"
check "SIGTERM stored a save line" save_line_ok "$WORK/game/Plimzo.dat"

# A whole turn with the mouse, then a call, from a save of 50 coins and a record of 60: the coins the counters
# end on must be the coins stored.

# whole_symbol SHOT X Y W H: the box is one whole symbol cell of the sprite sheet (its top rows when H is less than a
# symbol), plain or on either mark colour.
whole_symbol() {
    local shot=$1 column row
    shift
    for ((column = 0; column < SHEET_WIDTH; column += SYMBOL_SIZE)); do
        for ((row = 0; row < SHEET_LAMP_ROW; row += SYMBOL_SIZE)); do
            same_as "$shot" "$@" "$SPRITES" "$column" "$row" && return 0
        done
    done
    return 1
}
# Where the answer slides in: Picture2 below the row of reel symbols.
answer_area=$(rows_below $PICTURE2 $SYMBOL_SIZE)
answer_moved_in() { nonzero "$(differences_in "$1" "$SHOTS/played.rested.png" $answer_area)"; }

mkdir -p "$WORK/played"
write_save "$WORK/played/Plimzo.dat" 50 60
start_game "$WORK/played" || { echo "no window for the played game"; exit 1; }
check "the played game draws its first frame" shoot_until "$game_window" idle2 first_frame

check_turn_by_clicks played
check "the turn began by drawing all six lamps unlit" test "$(lamps "$SHOTS/played.spun.png")" = "0 0 0 0 0 0"
check "the lamp row no longer shows the background's empty sockets" \
    nonzero "$(differences_in "$SHOTS/played.rested.png" "$BACKGROUND" $(spanning ${LAMPS[0]} ${LAMPS[5]}))"
check "there are at least as many yellow lamps (found) as red ones (in place)" \
    lamps_counted "$SHOTS/played.rested.png"

# Holding all three makes the next turn a call: nothing spins, and the answer is shown.
for i in 0 1 2; do
    click_button "$game_window" "$i"
    check "between turns a click holds reel $i: green" shoot_until "$game_window" hold2_$i button_is "$i" $GREEN
done
click_start "$game_window"
check "the call slides the answer in below the reel symbols" \
    patiently shoot_until "$game_window" sliding answer_moved_in
check "after the reveal and the payout a new puzzle frees every button" \
    patiently shoot_until "$game_window" paid turn_over
check "a call lights no lamps" test "$(lamps "$SHOTS/paid.png")" = "0 0 0 0 0 0"
for i in 0 1 2; do
    check "reel $i shows the last reel symbol as a whole cell in the upper half" \
        whole_symbol "$SHOTS/paid.png" $(top_rows ${REEL_WINDOWS[i]} $SYMBOL_SIZE)
    check "reel $i shows the answer as a whole cell in the lower half" \
        whole_symbol "$SHOTS/paid.png" $(rows_below ${REEL_WINDOWS[i]} $SYMBOL_SIZE)
done

check "closing the played game ends it normally" close_game
saved=$WORK/played/Plimzo.dat
score=
read -r score _ 2>/dev/null <"$saved"
# Two coins paid for two turns; the call pays one of the payout table's amounts.
payout=$((${score:-0} - 48))
check "the stored SCORE is 48 plus one of the payouts (got $score)" \
    eval '[[ " 0 2 3 10 11 15 30 31 45 " == *" $payout "* ]]'
record=$((${score:-0} > 60 ? ${score:-0} : 60))
check "the save is the exact line for SCORE $score and RECORD $record" save_exact "$saved" "${score:-0}" "$record"
check "no temporary save is left behind" no_leftover "$WORK/played"

# The counters shown before the close must read what a new game restored from that save shows.
mkdir -p "$WORK/restored"
cp "$saved" "$WORK/restored/Plimzo.dat"
start_game "$WORK/restored" || { echo "no window for the restored game"; exit 1; }
check "the restored game draws its first frame" shoot_until "$game_window" restored first_frame
check "the SCORE counter before the close reads what the save restores" \
    zero "$(differences_in "$SHOTS/paid.png" "$SHOTS/restored.png" $SCORE_COUNTER)"
check "the RECORD counter before the close reads what the save restores" \
    zero "$(differences_in "$SHOTS/paid.png" "$SHOTS/restored.png" $RECORD_COUNTER)"
close_game

finish
