#!/usr/bin/env bash
# What a player hears from the real program (PLIMZO_SPEECH=on), through a fake speech-dispatcher: the start; the rules,
# said as F1's box opens, since no screen reader reads the program's own box; and the end of the game, which reaches
# the server before the program exits. A server that takes the connection and never answers holds up neither the box,
# nor the end, nor the coins. Each game starts from 0 coins and a record of 5, so that its first turn ends it.
# Usage: speech_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

[[ -x $helpers/fake_speechd ]] || { echo "$helpers/fake_speechd is missing: build all, or the e2e_helpers target"; exit 1; }

server_pid=
stop_server() { [[ -z $server_pid ]] || { kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; }; }
at_exit stop_server

# speaking_game NAME [mute]: a fake server of its own writing what it hears to $WORK/NAME.heard, and a game from 0
# coins and a record of 5 speaking to it, its first frame drawn.
speaking_game() {
    local name=$1 socket=$WORK/$1.sock
    stop_server
    "$helpers/fake_speechd" "$socket" "$WORK/$name.heard" ${2:-} &
    server_pid=$!
    retry 100 test -S "$socket" || return 1
    mkdir -p "$WORK/$name"
    write_save "$WORK/$name/Plimzo.dat" 0 5
    open_game "$WORK/$name" "$name" PLIMZO_SPEECH=on SPEECHD_ADDRESS="unix_socket:$socket"
}
# heard NAME LINE: the server has heard the sentence (waiting for it, bounded); heard_within NAME TEXT: a sentence
# holding the text.
heard() { retry 100 grep -qxF -- "$2" "$WORK/$1.heard"; }
heard_within() { retry 100 grep -qF -- "$2" "$WORK/$1.heard"; }
press_on_game() { xdotool windowactivate --sync "$game_window" key "$1"; }
# The lost turn's end: the reel display hidden, the background's frame shown where it was.
reels_hidden() { zero "$(differences_in "$1" "$BACKGROUND" $REEL_DISPLAY)"; }
# spin_after_box NAME: the game's window given the focus back once the box has gone, and shot as NAME.closed, before
# the start button is clicked: SDL ignores a click that comes within a few milliseconds of the window's focus.
spin_after_box() {
    xdotool windowactivate --sync "$game_window" && shoot "$game_window" "$1.closed" && spin "$1.spun"
}

# box_closed_and_turn_lost NAME: F1's box closed with Return, then the one turn a game from 0 coins has, lost: the reel
# display hidden, the game and the program ended by themselves, the save holding a fresh stake of 20 and the record of 5.
box_closed_and_turn_lost() {
    local name=$1 i
    xdotool key --window "$help_box" Return
    check "$name: Return closes the box" help_box_gone
    check "$name: a click on the start button sets the reels spinning" spin_after_box "$name"
    for i in 0 1 2; do click_button "$game_window" "$i"; done
    check "$name: the lost turn hides the reel display" patiently shoot_until "$game_window" "$name.hidden" reels_hidden
    check "$name: the lost turn ends the game and the program by itself" await_exit "$game_pid"
    check "$name: the save holds a fresh stake of 20 and the record of 5" save_exact "$WORK/$name/Plimzo.dat" 20 5
}

start_display 1366x768 || exit 1

# ---- A server that answers ----
check "the game starts from 0 coins and a record of 5, speaking" speaking_game talk
check "the start is heard" heard talk "Plimzo. 0 coins, record 5. F1 for the rules."
press_on_game F1
check "F1 opens the box" await_help_box
check "the rules are heard as the box opens: the calls" heard_within talk "Hold all three and press start to call"
check "the rules are heard as the box opens: the pay table" heard_within talk "3 yellow: 30 coins; with 1 red: 31"
check "the rules are heard as the box opens: where the coins are kept" heard_within talk "Plimzo.dat"
box_closed_and_turn_lost talk
check "the end of the game reached the server before the program ended" \
    heard talk "Game over. 20 coins for next time."

# ---- A server that never answers ----
check "mute: the game starts, speaking to a server that never answers" speaking_game mute mute
press_on_game F1
check "mute: F1 opens the box all the same" await_help_box
box_closed_and_turn_lost mute
check "mute: the server heard nothing" test ! -s "$WORK/mute.heard"

finish
