#!/usr/bin/env bash
# Every way the program ends keeps the coins of that moment: ending signals, a killed X connection, a window destroyed
# by another client; one copy per save, however it is reached (in a folder the player cannot read:
# unreadable_folder_e2e.sh); a start press held across a turn; a save that cannot be stored; a message box ended by a
# signal, also when the window could not open; a start with its standard output and error closed.
# Each game starts from a save of 30 coins and a record of 40 and plays one turn, which takes one coin and pays none.
# Usage: endings_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"
command -v xkill >/dev/null || { echo "skipped: xkill is not installed"; exit 77; }

# played_game NAME [VAR=VALUE...]: a game in $WORK/NAME from 30 coins and a record of 40, its standard error in
# $WORK/NAME.err, one turn played to its end. The save's bytes are kept in $WORK/NAME.old.
played_game() {
    local name=$1
    shift
    mkdir -p "$WORK/$name"
    write_save "$WORK/$name/Plimzo.dat" 30 40
    cp "$WORK/$name/Plimzo.dat" "$WORK/$name.old"
    game_errors=$WORK/$name.err start_game "$WORK/$name" "$@" &&
        shoot_until "$game_window" "$name" first_frame && play_turn "$name"
}

# The save after the turn: 29 coins, the record of 40, and no temporary file beside it.
turn_stored() { save_exact "$WORK/$1/Plimzo.dat" 29 40 && no_leftover "$WORK/$1"; }
save_untouched() { cmp -s "$WORK/$1.old" "$WORK/$1/Plimzo.dat" && no_leftover "$WORK/$1"; }

start_display 1024x768 || exit 1

# Closing the terminal, ^C, ^\, a logout's TERM, and the signals nobody means to end a game with all end it as a
# close does. Background jobs of a script ignore SIGINT and SIGQUIT; the game gets the defaults a terminal gives.
for signal in HUP INT QUIT TERM USR1 USR2 ALRM; do
    name=sig$signal
    check "SIG$signal: a turn is played from 30 coins" played_game "$name" --default-signal=INT,QUIT
    kill -"$signal" "$game_pid"
    check "SIG$signal ends the program normally" await_exit "$game_pid"
    check "SIG$signal stores 29 coins and the record of 40" turn_stored "$name"
done

# The window system fails the game: the X connection killed as a window manager's "kill" does, and another client
# destroying the window. Both store the coins of that moment, then end with status 1.
end_by_xkill() { xkill -id "$game_window" >/dev/null; }
end_by_destroy() { "$helpers/destroy_window" "$game_window"; }
for ending in xkill destroy; do
    check "$ending: a turn is played from 30 coins" played_game "$ending"
    check "$ending: the window is taken away" "end_by_$ending"
    # The program sits idle in its event wait: a bounded wait tells an end from a hang.
    await_end "$game_pid"
    check "$ending: the program ends by itself with status 1 (got ${end_status:-no end within 10 s})" \
        test "${end_status:-}" = 1
    check "$ending: the coins of that moment are stored: 29 and the record of 40" turn_stored "$ending"
done

# A second copy in a folder whose save a running copy holds does not play: one line on stderr, a message box, status 1,
# the save untouched; the first copy plays on. Once the first is killed, a new start plays.
check "one copy: a turn is played from 30 coins" played_game copies
first_pid=$game_pid first_window=$game_window
(cd "$WORK/copies" && exec "$plimzo" 2>"$WORK/second.err") &
second_pid=$!
check "second copy: a message box titled Plimzo appears; Return dismisses it" \
    dismiss_message_box second_copy_box
check "second copy: once the box is dismissed it ends with status 1" await_failure "$second_pid"
check "second copy: it says why on stderr" \
    grep -qxF "plimzo: the game is already running in this folder; this copy does not start" "$WORK/second.err"
check "second copy: the save on disk is untouched" save_untouched copies
check "second copy: its box is gone from the screen" retry 100 box_gone

# A copy that reaches the same save through a link (the launcher's folder linked to the home folder's save, say) does
# not play either; and its box, like any, is ended at once by an ending signal, with the same status 1.
mkdir -p "$WORK/linked"
ln -s "$WORK/copies/Plimzo.dat" "$WORK/linked/Plimzo.dat"
for signal in TERM INT HUP; do
    (cd "$WORK/linked" && exec env --default-signal=INT "$plimzo" 2>"$WORK/linked.err") &
    linked_pid=$!
    check "through a link: a second copy shows its box" await_message_box
    kill -"$signal" "$linked_pid"
    check "through a link: SIG$signal ends it and its box at once with status 1" await_failure "$linked_pid"
    check "through a link: SIG$signal: it said why on stderr" \
        grep -qxF "plimzo: the game is already running in this folder; this copy does not start" "$WORK/linked.err"
    check "through a link: SIG$signal: its box is gone" retry 100 box_gone
done
check "through a link: the save on disk is untouched" save_untouched copies

# A window that cannot open (SDL_VIDEODRIVER names a driver that is not there) is said in a box, which an ending
# signal ends at once with status 1, as any box: no game came to take the signals the program had set aside for it.
mkdir -p "$WORK/no-window"
for signal in TERM INT HUP; do
    (cd "$WORK/no-window" && exec env --default-signal=INT SDL_VIDEODRIVER=nowhere "$plimzo" 2>"$WORK/no-window.err") &
    no_window_pid=$!
    check "no window: a box says why" await_message_box
    kill -"$signal" "$no_window_pid"
    check "no window: SIG$signal ends it and its box at once with status 1" await_failure "$no_window_pid"
    check "no window: SIG$signal: it said why on stderr" \
        grep -qF "plimzo: cannot open the window (SDL_Init: nowhere not available)" "$WORK/no-window.err"
    check "no window: SIG$signal: its box is gone" retry 100 box_gone
done
game_window=$first_window
click_button "$first_window" 0
check "second copy: the first copy still plays: a click holds reel 0, green" \
    shoot_until "$first_window" copies.held button_is 0 $GREEN
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null
check "after kill -9 of the first copy a new start opens its window" start_game "$WORK/copies"
check "the new start draws its first frame" shoot_until "$game_window" third first_frame
check "the new start plays a turn from the 30 coins still on disk" play_turn third
check "the new start closes normally" close_game
check "the new start stores 29 coins and the record of 40" turn_stored copies

# A press on the start button that began while a turn ran never clicks: held until the turn is over and let go over
# the button, it starts nothing and never sinks the button. The turn is a call (all three reels held), whose reveal
# runs out by itself while the press is held. Once a later click on stop/hold button 0 shows (events are handled in
# order), the release has been handled: green means a hold between turns, red would mean a stop in a turn that the
# release started.
sunken() { all_colour "$1" $(top_edge $START_BUTTON) $BLACK && all_colour "$1" $(left_edge $START_BUTTON) $BLACK; }
score_kept() { zero "$(differences_in "$1" "$2" $SCORE_COUNTER)"; }
not_sunken() { start_enabled "$1" && ! sunken "$1"; }
press_mouse() { xdotool mousemove --window "$game_window" $(centre_of $START_BUTTON) mousedown 1; }
release_mouse() { xdotool mouseup 1; }
press_space() { xdotool windowactivate --sync "$game_window" keydown space; }
release_space() { xdotool keyup space; }
for press in mouse space; do
    name=held_$press
    mkdir -p "$WORK/$name"
    write_save "$WORK/$name/Plimzo.dat" 30 40
    check "held $press: the game starts from 30 coins" start_game "$WORK/$name"
    check "held $press: its first frame is drawn" shoot_until "$game_window" "$name" first_frame
    for i in 0 1 2; do click_button "$game_window" "$i"; done
    check "held $press: all three reels are held" shoot_until "$game_window" "$name.holds" all_buttons $GREEN
    click_start "$game_window"
    check "held $press: a click starts the call" shoot_until "$game_window" "$name.call" start_disabled
    "press_$press"
    check "held $press: the call runs out by itself while the press is held" \
        patiently shoot_until "$game_window" "$name.over" turn_over
    check "held $press: the start button is not sunken when the turn is over" not_sunken "$SHOTS/$name.over.png"
    "release_$press"
    click_button "$game_window" 0
    check "held $press: after the release a click on button 0 holds it (green): no turn began" \
        shoot_until "$game_window" "$name.after" button_is 0 $GREEN
    check "held $press: the start button is enabled and not sunken" not_sunken "$SHOTS/$name.after.png"
    check "held $press: the SCORE counter kept its value" score_kept "$SHOTS/$name.over.png" "$SHOTS/$name.after.png"
    check "held $press: the close ends the program normally" close_game
done

# A save the player write-protected is not replaced, even by root. Closing the window takes the frozen window away and
# says so in a message box that waits for the player, which Return or an ending signal dismisses; SIGTERM, which
# nobody is there to read a box after, only says it on stderr. Coins not stored make the end a failure: status 1.
no_window_left() { [[ -z $(wmctrl -l) ]]; }
for ending in close close_HUP TERM; do
    name=protected_$ending
    check "protected, $ending: a turn is played from 30 coins" played_game "$name"
    chmod 0444 "$WORK/$name/Plimzo.dat"
    case $ending in
    close*)
        wmctrl -i -c "$game_window"
        check "protected, $ending: a message box titled Plimzo appears" await_message_box
        only_the_box() { [[ $(wmctrl -l | grep -c " Plimzo$") == 1 ]]; }
        check "protected, $ending: the game's window is gone from behind it" retry 100 only_the_box
        check "protected, $ending: the program waits for the box to be read" kill -0 "$game_pid"
        if [[ $ending == close ]]; then
            check "protected, close: Return dismisses the box" dismiss_message_box protected_box
        else
            kill -HUP "$game_pid"
        fi
        ;;
    TERM) kill -TERM "$game_pid" ;;
    esac
    check "protected, $ending: the program ends with status 1" await_failure "$game_pid"
    check "protected, $ending: the save is untouched" save_untouched "$name"
    check "protected, $ending: stderr says the coins could not be stored and why" \
        not_stored_said "$WORK/$name.err" "$WORK/$name" "it is write-protected"
    # openbox takes the windows of a program that has ended off its list only once it has handled their going.
    check "protected, $ending: no window is left" retry 100 no_window_left
done

# Started with its standard output and error closed, as some launchers do, the program opens them on /dev/null: the
# messages that the coins cannot be kept and could not be stored go nowhere instead of into an X connection, and the
# program ends.
mkdir -p "$WORK/closed"
write_save "$WORK/closed/Plimzo.dat" 30 40
chmod 0444 "$WORK/closed/Plimzo.dat"
(cd "$WORK/closed" && exec "$plimzo" >&- 2>&-) &
game_pid=$!
check "stdout and stderr closed: a box before the first turn says the coins cannot be kept; Return dismisses it" \
    dismiss_message_box closed_start_box
check "stdout and stderr closed: the window opens" await_shown_window
wmctrl -i -c "$game_window"
check "stdout and stderr closed: the box that the coins were not stored appears; Return dismisses it" \
    dismiss_message_box closed_box
check "stdout and stderr closed: the program ends with status 1" await_failure "$game_pid"

finish
