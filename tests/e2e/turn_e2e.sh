#!/usr/bin/env bash
# Playing through the window: the keys that work the start button, stop clicks reaching the game during a turn,
# SIGTERM ending the program with the coins stored, and a turn and a call played with the mouse whose coins the
# counters show and the save keeps.
# Usage: turn_e2e.sh PATH_TO_PLIMZO
source "$(dirname "$(realpath "$0")")/prelude.sh" "$1"

sunken() { all_colour "$1" 128 8 17 1 0 0 0 && all_colour "$1" 128 8 1 17 0 0 0; }
reels_drawn() { (($(count_colour "$1" $REEL_INSIDE 64 64 64) < 111 * 63)); }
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

# A whole turn with the mouse, then a call, from a save of 50 coins and a record of 60: the coins the counters
# end on must be the coins stored.
table "$here/../../assets/sprites.bmp" "$WORK/sprites.px"
LOWER_HALF="17 73 111 31"  # where the answer slides in, below the reel symbols

# The six lamps, left group then right, each as the lamp of the sprite sheet the socket shows exactly: 0 unlit,
# 1 yellow, 2 red, or "-" for none of them.
lamps() {
    awk 'NR == FNR { if ($1 < 48 && $2 >= 384) sheet[$1 "," $2] = $3 " " $4 " " $5; next }
         { shot[$1 "," $2] = $3 " " $4 " " $5 }
         END {
             for (g = 0; g < 2; g++) for (s = 0; s < 3; s++) {
                 x = 16 + 64 * g + 18 * s
                 kind = "-"
                 for (k = 0; k < 3 && kind == "-"; k++) {
                     same = 1
                     for (j = 0; j < 16 && same; j++) for (i = 0; i < 16 && same; i++)
                         if (shot[(x + i) "," (140 + j)] != sheet[(16 * k + i) "," (384 + j)]) same = 0
                     if (same) kind = k
                 }
                 printf "%s%s", kind, g == 1 && s == 2 ? "\n" : " "
             }
         }' "$WORK/sprites.px" "$1"
}
# The lit lamps of a group come first, then the unlit ones.
lit_first() { [[ "$1 " =~ ^($2\ )*(0\ )*$ ]]; }
lamps_well_formed() {
    local row
    read -ra row <<<"$(lamps "$1")"
    lit_first "${row[*]:0:3}" 1 && lit_first "${row[*]:3:3}" 2
}
lamps_counted() {
    local row found hits
    row=$(lamps "$1")
    found=$(grep -o 1 <<<"$row" | wc -l)
    hits=$(grep -o 2 <<<"$row" | wc -l)
    ((found >= hits))
}
# True when the 32-pixel-wide piece of reel I's column at row Y, H rows high, is one whole symbol of the sprite
# sheet, plain or on either mark colour.
whole_symbol() {
    awk -v x=$((20 + 36 * $2)) -v y="$3" -v h="$4" '
        NR == FNR { sheet[$1 "," $2] = $3 " " $4 " " $5; next }
        { shot[$1 "," $2] = $3 " " $4 " " $5 }
        END {
            for (m = 0; m < 3; m++) for (r = 0; r < 384; r += 32) {
                same = 1
                for (j = 0; j < h && same; j++) for (i = 0; i < 32 && same; i++)
                    if (sheet[(32 * m + i) "," (r + j)] != shot[(x + i) "," (y + j)]) same = 0
                if (same) exit 0
            }
            exit 1
        }' "$WORK/sprites.px" "$1"
}
turn_over() { start_enabled "$1" && all_buttons "$1" 128 0 0; }
answer_moved_in() { nonzero "$(differences_in "$1" "$WORK/rested2.px" $LOWER_HALF)"; }

mkdir -p "$WORK/played"
write_save "$WORK/played/Plimzo.dat" 50 60
start_game "$WORK/played" || { echo "no window for the played game"; exit 1; }
check "the played game draws its first frame" shoot_until "$game_window" idle2 first_frame "$WORK/idle2.px"

click_start "$game_window"
check "a click on the start button starts a turn" shoot_until "$game_window" spin2 start_disabled "$WORK/spin2.px"
check "the turn begins by drawing all six lamps unlit" test "$(lamps "$WORK/spin2.px")" = "0 0 0 0 0 0"
for i in 0 1 2; do
    click_button "$game_window" "$i"
    check "the click on button $i stops its reel: red" \
        shoot_until "$game_window" stop2_$i button_is "$WORK/stop2_$i.px" "$i" 255 0 0
done
check "once the reels rest the turn ends with every button dark red again" \
    patiently shoot_until "$game_window" rested2 turn_over "$WORK/rested2.px"
check "the lamp row no longer shows the background's empty sockets" \
    nonzero "$(differences_in "$WORK/rested2.px" "$WORK/background.px" 16 140 118 16)"
check "each of the six sockets shows a lamp from the sprite sheet" \
    eval '[[ $(lamps "$WORK/rested2.px") != *-* ]]'
check "the left group lights only yellow lamps, the right only red, lit ones leftmost" lamps_well_formed "$WORK/rested2.px"
check "there are at least as many yellow lamps (found) as red ones (in place)" lamps_counted "$WORK/rested2.px"

# Holding all three makes the next turn a call: nothing spins, and the answer is shown.
for i in 0 1 2; do
    click_button "$game_window" "$i"
    check "between turns a click holds reel $i: green" \
        shoot_until "$game_window" hold2_$i button_is "$WORK/hold2_$i.px" "$i" 0 224 0
done
click_start "$game_window"
check "the call slides the answer in below the reel symbols" \
    patiently shoot_until "$game_window" sliding answer_moved_in "$WORK/sliding.px"
check "after the reveal and the payout a new puzzle frees every button" \
    patiently shoot_until "$game_window" paid turn_over "$WORK/paid.px"
check "a call lights no lamps" test "$(lamps "$WORK/paid.px")" = "0 0 0 0 0 0"
for i in 0 1 2; do
    check "reel $i shows the last reel symbol as a whole cell in the upper half" whole_symbol "$WORK/paid.px" "$i" 41 32
    check "reel $i shows the answer as a whole cell in the lower half" whole_symbol "$WORK/paid.px" "$i" 73 31
done

check "closing the played game ends it normally" close_game
saved=$WORK/played/Plimzo.dat
score=$(awk '{ print $1 }' "$saved" 2>/dev/null)
# Two coins paid for two turns; the call pays one of the payout table's amounts.
payout=$((${score:-0} - 48))
check "the stored SCORE is 48 plus one of the payouts (got $score)" \
    eval '[[ " 0 2 3 10 11 15 30 31 45 " == *" $payout "* ]]'
record=$((score > 60 ? score : 60))
check "the save is the exact line for SCORE $score and RECORD $record" save_exact "$saved" "$score" "$record"
check "no temporary save is left behind" no_leftover "$WORK/played"

# The counters shown before the close must read what a new game restored from that save shows.
mkdir -p "$WORK/restored"
cp "$saved" "$WORK/restored/Plimzo.dat"
start_game "$WORK/restored" || { echo "no window for the restored game"; exit 1; }
check "the restored game draws its first frame" shoot_until "$game_window" restored first_frame "$WORK/restored.px"
check "the SCORE counter before the close reads what the save restores" \
    zero "$(differences_in "$WORK/paid.px" "$WORK/restored.px" $SCORE_BOX)"
check "the RECORD counter before the close reads what the save restores" \
    zero "$(differences_in "$WORK/paid.px" "$WORK/restored.px" $RECORD_BOX)"
close_game

cd / && rm -rf "$WORK"
finish
