#!/usr/bin/env bash
# Never losing the player's coins: signals during a spin, a reveal and the final pause, a lost X server, and a save
# another program holds as the game starts. Each fault must leave a complete save and no temporary file; coins that
# cannot be kept are told before the first turn. (A full disk and a read-only directory: small_disk_e2e.sh.)
# Usage: faults_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

# The reveal is running while the three buttons still show the holds and cells cover Picture2 below the symbols.
answer_area=$(rows_below $PICTURE2 $SYMBOL_SIZE)
revealing() {
    all_buttons "$1" $GREEN && (($(count_colour "$1" $answer_area $PICTURE2_GROUND) < $(area_of $answer_area)))
}
# Out of coins, the reel display is hidden and the background's framed drawing shows in its place.
reels_hidden() { zero "$(differences_in "$1" "$BACKGROUND" $REEL_DISPLAY)"; }

# Another program holding a save (hold_save), if one still does, goes before the game's directory does.
holder_pid=
stop_holder() { kill_ours "$holder_pid"; }
at_exit stop_holder

# new_game NAME SCORE RECORD [VAR=VALUE...]: a game in $WORK/NAME from a save of SCORE and RECORD, its first frame
# drawn. The save's bytes are kept in $WORK/NAME.old.
new_game() {
    local name=$1 score=$2 record=$3
    shift 3
    mkdir -p "$WORK/$name"
    write_save "$WORK/$name/Plimzo.dat" "$score" "$record"
    cp "$WORK/$name/Plimzo.dat" "$WORK/$name.old"
    open_game "$WORK/$name" "$name" "$@"
}

start_display 1024x768 || exit 1

# A signal during a spin is a close like any other: the coin the turn took stays taken, the record stays as it was.
# Background jobs of a script ignore SIGINT, so the game gets the default back, as it has when started from a terminal.
for signal in TERM INT; do
    name=spin_$signal
    check "SIG$signal: the game starts from a save of 30 coins and a record of 40" \
        new_game "$name" 30 40 --default-signal=INT
    check "SIG$signal: a click on the start button sets the reels spinning" spin "$name.spun"
    kill -"$signal" "$game_pid"
    check "SIG$signal during a spin ends the program normally" await_exit "$game_pid"
    check "SIG$signal during a spin stores 29 coins and the record of 40" save_exact "$WORK/$name/Plimzo.dat" 29 40
    check "SIG$signal during a spin leaves no temporary save" no_leftover "$WORK/$name"
done

# A signal during a call's reveal: the coin for the call is spent and no coin of the payout has been counted yet.
check "reveal: the game starts from a save of 30 coins and a record of 40" new_game reveal 30 40
for i in 0 1 2; do click_button "$game_window" "$i"; done
check "reveal: all three reels are held" shoot_until "$game_window" reveal.held all_buttons $GREEN
click_start "$game_window"
check "reveal: the call slides the answer in" shoot_until "$game_window" reveal.sliding revealing
kill -TERM "$game_pid"
check "SIGTERM during the reveal ends the program normally" await_exit "$game_pid"
check "SIGTERM during the reveal stores 29 coins and the record of 40" save_exact "$WORK/reveal/Plimzo.dat" 29 40
check "SIGTERM during the reveal leaves no temporary save" no_leftover "$WORK/reveal"

# The last coin lost: the game ends with a pause before the window closes, and stores a fresh stake of 20 coins with
# the record, whether the pause is cut short by a signal or runs out.
for ending in signal pause; do
    name=broke_$ending
    check "$ending: the game starts from a save of 0 coins and a record of 5" new_game "$name" 0 5
    check "$ending: a click on the start button sets the reels spinning" spin "$name.spun"
    for i in 0 1 2; do click_button "$game_window" "$i"; done
    check "$ending: the lost turn hides the reel display and shows the background's frame" \
        patiently shoot_until "$game_window" "$name.hidden" reels_hidden
    if [[ $ending == signal ]]; then
        kill -TERM "$game_pid"
        check "SIGTERM in the final pause ends the program normally" await_exit "$game_pid"
    else
        check "after the final pause the window closes by itself and the program ends normally" await_exit "$game_pid"
    fi
    check "$ending: the save holds a fresh stake of 20 and the record of 5" save_exact "$WORK/$name/Plimzo.dat" 20 5
    check "$ending: no temporary save is left" no_leftover "$WORK/$name"
done

# A save another program holds as the game starts, as Samba or an NFS server does with a lease (and a backup or sync
# tool on Windows, without sharing): the game tries it again for a moment. Held for a moment, it is read once the
# holder lets go, and the game plays as ever; held for good, a box says before the first turn that the coins of this
# session cannot be kept, naming the save by its whole path, and the close leaves the save as it was.
# hold NAME moment|good: another program holds $WORK/NAME/Plimzo.dat, from now on.
hold() {
    "$helpers/hold_save" "$WORK/$1/Plimzo.dat" "$2" >"$WORK/$1.holder" 2>/dev/null &
    holder_pid=$!
    retry 50 grep -qx held "$WORK/$1.holder"
}
leases=yes
mkdir -p "$WORK/held"
write_save "$WORK/held/Plimzo.dat" 30 40
hold held moment || leases=no
if [[ $leases == no ]]; then
    echo "skipped: this file system takes no leases"
else
    check "held for a moment: the game starts while another program holds its save" \
        eval 'game_errors=$WORK/held.err open_game "$WORK/held" held'
    check "held for a moment: the holder was asked to let go by the game's first try, and did" \
        retry 50 grep -qx "let go" "$WORK/held.holder"
    check "held for a moment: a turn spins" spin held.spun
    check "held for a moment: the close ends the program normally, with no box" close_game
    check "held for a moment: the save was read and is stored: 29 coins and the record of 40" \
        save_exact "$WORK/held/Plimzo.dat" 29 40
    check "held for a moment: nothing is said on stderr" test ! -s "$WORK/held.err"

    mkdir -p "$WORK/held_for_good"
    write_save "$WORK/held_for_good/Plimzo.dat" 30 40
    cp "$WORK/held_for_good/Plimzo.dat" "$WORK/held_for_good.old"
    hold held_for_good good
    # The window shows only once the box is dismissed: the game is started without waiting for it.
    game_errors=$WORK/held_for_good.err launch_game "$WORK/held_for_good"
    check "held for good: before the first turn a box says the coins cannot be kept; Return dismisses it" \
        dismiss_message_box held_for_good_box
    check "held for good: then the game's window shows" await_shown_window
    check "held for good: it draws its first frame" shoot_until "$game_window" held_for_good first_frame
    check "held for good: stderr says so at start, naming the save by its whole path, and why" \
        not_kept_said "$WORK/held_for_good.err" "$WORK/held_for_good" \
        "it could not be read (Resource temporarily unavailable), so it is left as it is"
    check "held for good: a turn spins" spin held_for_good.spun
    wmctrl -i -c "$game_window"
    check "held for good: the close says in a box that the coins could not be stored" \
        dismiss_message_box held_for_good_close_box
    check "held for good: then the program ends with status 1" await_failure "$game_pid"
    check "held for good: the save is as it was" cmp "$WORK/held_for_good.old" "$WORK/held_for_good/Plimzo.dat"
    check "held for good: stderr says why at the close too" \
        not_stored_said "$WORK/held_for_good.err" "$WORK/held_for_good" \
        "it could not be read at start-up (Resource temporarily unavailable), so it is left as it was"
    # Nothing has been played while the box waits before the first turn: an ending signal ends it with the program,
    # at once, as a failure. (A fresh hold: the kernel takes a lease back 45 s after the first try.)
    kill_ours "$holder_pid"
    hold held_for_good good
    launch_game "$WORK/held_for_good" --default-signal=INT 2>/dev/null
    check "held for good: a new start shows its box again" await_message_box
    kill -INT "$game_pid"
    check "held for good: SIGINT ends the program and its box at once, with status 1" await_failure "$game_pid"
    check "held for good: the box is gone" retry 100 box_gone
    check "held for good: the save is still as it was" cmp "$WORK/held_for_good.old" "$WORK/held_for_good/Plimzo.dat"
    kill_ours "$holder_pid"
fi

# The X server going away in the middle of a spin, as at the logout of a light desktop: the coins of that moment are
# stored, then the program ends with status 1. Last, since the display is gone afterwards.
check "lost X: the game starts from a save of 30 coins and a record of 40" new_game lost 30 40
check "lost X: a turn spins" spin lost.spun
lose_x_server
await_end "$game_pid"
check "lost X: the program ends by itself with status 1 (got ${end_status:-no end within 10 s})" \
    test "${end_status:-}" = 1
check "lost X: the save holds the 29 coins of that moment and the record of 40" save_exact "$WORK/lost/Plimzo.dat" 29 40
check "lost X: no temporary save is left" no_leftover "$WORK/lost"

finish
