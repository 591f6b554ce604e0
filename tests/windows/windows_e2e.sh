#!/usr/bin/env bash
# Plimzo.exe played under Wine on a private Xvfb, as a Windows player would: its first frame pixel for pixel the
# Linux window's from the same save, a whole turn by clicks, the save after a close, taskkill's WM_CLOSE, Alt+F4, a
# log-off during a spin, F1's How to play and a log-off while it is open, F1's box for a Japanese Windows, a second
# copy refused, a read-only save and one another program holds told at start and left alone, taskkill /F during the
# store, many times (RUNS, default 20), and the window at 200 % scaling.
# Usage: windows_e2e.sh PATH_TO_LINUX_PLIMZO HELPERS_DIR PLIMZO_EXE KILL_WHILE_STORING_EXE HOLD_OPEN_EXE
# HELPERS_DIR is the Linux build's tests/e2e folder (see tests/e2e/library.sh); Wine runs in a world of the
# script's own (tests/windows/wine_world.sh): its prefix, home and scratch in the script's scratch folder.
killer=$(realpath "$4")
holder=$(realpath "$5")
source "$(dirname "$(realpath "$0")")/wine_script.sh"
begin_wine_script "$1" "$2" "$3"
linux_plimzo=$plimzo

# The Windows program under Wine, started as start_game starts a program: the process is Wine's, its pid the
# program's, its exit status the program's.
plimzo=$WORK/Plimzo-under-wine
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$exe" >"$plimzo"
chmod +x "$plimzo"
# Windows programs of Wine's own (taskkill), in the same Wine world.
windows() { "$wine" "$@" 2>/dev/null; }
# The game's messages, kept per start.
game_errors=$WORK/errors.txt
# Wine gives its boxes the normal window type, so a box is told from the game's window by that window's id, which
# dismiss_box takes (0 before the game's window shows).
is_message_box() { (($1 != game_window_not_a_box)); }
# dismiss_box GAME_WINDOW NAME: Wine's dialogs close as Return goes down, before the key comes up: a key sent to the
# box alone would leave Return held down for the next game. The box is activated and the key typed as a person would,
# through the keyboard.
dismiss_box() {
    game_window_not_a_box=$1
    await_message_box && shoot "$message_box" "$2" &&
        xdotool windowactivate --sync "$message_box" key Return
}

start_display 1024x768 || exit 1

# ---- The first frame, the same as Linux's ----
for system in linux windows; do
    mkdir -p "$WORK/$system"
    write_save "$WORK/$system/Plimzo.dat" 57 321
done
plimzo=$linux_plimzo start_game "$WORK/linux" PLIMZO_SCALE=1 || { echo "the Linux window did not open"; exit 1; }
shoot_until "$game_window" linux first_frame || { echo "the Linux window drew no first frame"; exit 1; }
close_game
check "Plimzo.exe opens its window under Wine" start_game "$WORK/windows" PLIMZO_SCALE=1
check "its first frame arrives" shoot_until "$game_window" windows first_frame
check "its window is Form1's size at scale 1" test "$(window_size "$game_window")" = 152x166
check "its first frame is the Linux window's, pixel for pixel, from the same save" \
    zero "$(differences_between "$SHOTS/windows.png" "$SHOTS/linux.png")"

# ---- A whole turn by clicks, and the save a close leaves ----
check_turn_by_clicks turn
check "the coin taken shows: the SCORE counter changed" \
    nonzero "$(differences_in "$SHOTS/turn.rested.png" "$SHOTS/windows.png" $SCORE_COUNTER)"
check "the close box ends the program normally" close_game
check "the save holds the coin taken: 56 coins, the record 321" save_holds "$WORK/windows/Plimzo.dat" 56 321
check "the save is the game's exact line" save_exact "$WORK/windows/Plimzo.dat" 56 321
check "no temporary is left beside it" no_leftover "$WORK/windows"

# ---- taskkill (WM_CLOSE) ----
mkdir -p "$WORK/taskkill"
write_save "$WORK/taskkill/Plimzo.dat" 7 8
: >"$WORK/taskkill/Plimzo.dat.tmp-Killed"  # a killed save's leftover
start_game "$WORK/taskkill" || { echo "no window for taskkill"; exit 1; }
check "the start clears a killed save's temporary" no_leftover "$WORK/taskkill"
windows taskkill /IM Plimzo.exe >/dev/null
check "taskkill without /F ends the program normally" await_exit "$game_pid"
check "taskkill without /F stores the coins" save_exact "$WORK/taskkill/Plimzo.dat" 7 8

# ---- Alt+F4, and the session ending during a turn ----
mkdir -p "$WORK/alt-f4"
write_save "$WORK/alt-f4/Plimzo.dat" 9 10
start_game "$WORK/alt-f4" || { echo "no window for Alt+F4"; exit 1; }
shoot_until "$game_window" alt-f4 first_frame
xdotool windowactivate --sync "$game_window" key alt+F4
check "Alt+F4 ends the program normally" await_exit "$game_pid"
check "Alt+F4 stores the coins" save_exact "$WORK/alt-f4/Plimzo.dat" 9 10

mkdir -p "$WORK/log-off"
write_save "$WORK/log-off/Plimzo.dat" 33 44
game_errors=$WORK/log-off-errors.txt start_game "$WORK/log-off" || { echo "no window for the log-off"; exit 1; }
shoot_until "$game_window" log-off first_frame
click_start "$game_window"
shoot_until "$game_window" log-off-spinning start_disabled
# Wine's end of the session: WM_QUERYENDSESSION and WM_ENDSESSION to every window, as a log-off sends them.
windows wineboot --end-session
check "a log-off during a spin ends the program normally" await_exit "$game_pid"
check "it was the window's WM_ENDSESSION that stored" grep -q "the session is ending" "$WORK/log-off-errors.txt"
check "the log-off keeps the coins of that moment: the coin the turn took" save_exact "$WORK/log-off/Plimzo.dat" 32 44

# ---- F1: How to play in a box over the window, and a log-off while it is open ----
mkdir -p "$WORK/how-to-play"
write_save "$WORK/how-to-play/Plimzo.dat" 33 44
game_errors=$WORK/how-to-play-errors.txt start_game "$WORK/how-to-play" || { echo "no window for How to play"; exit 1; }
shoot_until "$game_window" how-to-play first_frame
check "How to play: a turn is played from 33 coins" play_turn how-to-play
xdotool windowactivate --sync "$game_window" key F1
check "How to play: F1 opens its box" await_help_box
shoot "$help_box" how-to-play-box
box_fits() {
    [[ $(window_size "$help_box") =~ ^([0-9]+)x([0-9]+)$ ]] && ((BASH_REMATCH[1] <= 1024 && BASH_REMATCH[2] <= 768))
}
check "How to play: the box fits a 1024 x 768 screen" box_fits
# The box goes as Return goes down; the key's repeats then reach the game's window, and none of them is a press.
xdotool windowactivate --sync "$help_box" keydown Return
sleep 1
xdotool keyup Return
check "How to play: Return closes the box" help_box_gone
click_after_box how-to-play-closed 0
check "How to play: Return held to close it started no turn: a click on button 0 holds its reel (green)" \
    shoot_until "$game_window" how-to-play-after button_is 0 $GREEN
check "How to play: the SCORE counter kept its value" \
    zero "$(differences_in "$SHOTS/how-to-play.over.png" "$SHOTS/how-to-play-after.png" $SCORE_COUNTER)"
xdotool windowactivate --sync "$game_window" key F1
check "How to play: F1 opens it again" await_help_box
windows wineboot --end-session
check "How to play: a log-off while the box is open ends the program normally" await_exit "$game_pid"
check "How to play: it was the window's WM_ENDSESSION that stored" \
    grep -q "the session is ending" "$WORK/how-to-play-errors.txt"
check "How to play: the log-off keeps the coins of that moment: the coin the turn took" \
    save_exact "$WORK/how-to-play/Plimzo.dat" 32 44

# ---- F1 for a player whose Windows is in Japanese: the box in Japanese ----
speak_japanese || { echo "cannot make a Windows in Japanese"; exit 1; }
mkdir -p "$WORK/japanese"
write_save "$WORK/japanese/Plimzo.dat" 33 44
check "Japanese: Plimzo.exe opens its window" start_game "$WORK/japanese" "${japanese[@]}"
shoot_until "$game_window" japanese first_frame
xdotool windowactivate --sync "$game_window" key F1
help_box_title=$(translation_of ja "How to play Plimzo")
check "Japanese: F1 opens the box titled \"$help_box_title\"" await_help_box
shoot "$help_box" japanese-how-to-play-box
check "Japanese: the box fits a 1024 x 768 screen" box_fits
xdotool windowactivate --sync "$help_box" key Return
check "Japanese: Return closes the box" help_box_gone
help_box_title="How to play Plimzo"
check "Japanese: the close box ends the program normally, the coins untouched" \
    eval 'close_game && save_exact "$WORK/japanese/Plimzo.dat" 33 44'

# ---- A second copy in the same folder ----
mkdir -p "$WORK/two"
write_save "$WORK/two/Plimzo.dat" 30 40
start_game "$WORK/two" || { echo "no window for the first copy"; exit 1; }
first_pid=$game_pid first_window=$game_window
(cd "$WORK/two" && exec "$plimzo" 2>"$WORK/second-errors.txt") &
second_pid=$!
check "a second copy in the same folder says so in a box" dismiss_box "$first_window" second-copy
check "the second copy ends with status 1" await_failure "$second_pid"
check "it says why on its standard error" grep -q "already running in this folder" "$WORK/second-errors.txt"
check "the first copy's save is untouched" save_exact "$WORK/two/Plimzo.dat" 30 40
game_pid=$first_pid game_window=$first_window
check "the first copy plays on and closes normally" close_game

# ---- Coins that cannot be kept, told before the first turn ----
# told_at_start NAME: the game in $WORK/NAME says in a box before its first turn that its coins cannot be kept, plays
# once the box is dismissed, says in a box at the close that they could not be stored, ends with status 1 and leaves
# the save as it was; its standard error goes to $WORK/NAME-errors.txt.
told_at_start() {
    local name=$1
    cp "$WORK/$name/Plimzo.dat" "$WORK/$name-before"
    game_errors=$WORK/$name-errors.txt launch_game "$WORK/$name"
    check "$name: a box says before the first turn that the coins cannot be kept" dismiss_box 0 "$name-start-box"
    check "$name: then the game's window shows" await_shown_window
    check "$name: the game plays" shoot_until "$game_window" "$name" first_frame
    wmctrl -i -c "$game_window"
    check "$name: closing the window says in a box why the coins were not stored" dismiss_box "$game_window" "$name-box"
    check "$name: the program then ends with status 1, as coins not stored do" await_failure "$game_pid"
    check "$name: the save is left as it was" cmp -s "$WORK/$name/Plimzo.dat" "$WORK/$name-before"
}
# said_at_start_and_close NAME REASON: both sentences on its standard error name the save by its whole Windows path.
said_at_start_and_close() {
    local save
    save="$("$wine" winepath -w "$WORK/$1" 2>/dev/null | tr -d '\r')\\Plimzo.dat"
    grep -qF "Plimzo: the coins of this session cannot be kept in \"$save\": $2" "$WORK/$1-errors.txt" &&
        grep -qF "Plimzo: the coins of this session could not be stored in \"$save\": " "$WORK/$1-errors.txt"
}

mkdir -p "$WORK/read-only"
write_save "$WORK/read-only/Plimzo.dat" 99 99
chmod a-w "$WORK/read-only/Plimzo.dat"
told_at_start read-only
check "read-only: both sentences name the save by its whole path and say it is read-only" \
    said_at_start_and_close read-only "it is read-only"

# A backup or sync tool holding the save open without sharing as the game starts, and never letting go.
mkdir -p "$WORK/held"
write_save "$WORK/held/Plimzo.dat" 77 88
"$wine" "$holder" "$("$wine" winepath -w "$WORK/held/Plimzo.dat" 2>/dev/null)" >"$WORK/holder.txt" 2>/dev/null &
holder_pid=$!
if check "held: another program holds the save open without sharing" retry 100 grep -q held "$WORK/holder.txt"; then
    told_at_start held
    check "held: both sentences name the save by its whole path and say it could not be read" \
        said_at_start_and_close held "it could not be read ("
fi
kill_ours "$holder_pid"

# ---- taskkill /F during the store ----
# kill_while_storing ends the game as taskkill /F does, the moment its temporary appears, after a random number of
# spins. The old save is written with commas, which the game reads but never writes: any other bytes than it or the
# game's own line would be a partial save.
mkdir -p "$WORK/kill"
old_line="12,34,$("$helpers/save_line" 12 34 | awk '{print $3}')"
runs=${RUNS:-20} whole=0 killed=0
for ((run = 1; run <= runs; run++)); do
    printf '%s\r\n' "$old_line" >"$WORK/kill/Plimzo.dat"
    cp "$WORK/kill/Plimzo.dat" "$WORK/old-save"
    start_game "$WORK/kill" || { echo "no window in run $run"; exit 1; }
    "$wine" "$killer" "$("$wine" winepath -w "$WORK/kill" 2>/dev/null)" $((RANDOM % 20000)) >"$WORK/kill-said.txt" 2>&1 &
    killer_pid=$!
    sleep 1  # the killer finds the game and watches its folder
    wmctrl -i -c "$game_window"
    wait "$killer_pid"
    await_end "$game_pid"
    grep -q '^killed' "$WORK/kill-said.txt" && killed=$((killed + 1))
    if cmp -s "$WORK/kill/Plimzo.dat" "$WORK/old-save" || save_exact "$WORK/kill/Plimzo.dat" 12 34; then
        whole=$((whole + 1))
    else
        cp "$WORK/kill/Plimzo.dat" "$SHOTS/partial-save-$run.dat"
    fi
done
check "the game was killed while storing in most runs ($killed of $runs)" test $((killed * 2)) -ge "$runs"
check "after taskkill /F during the store the save is the old or the new one, whole ($whole of $runs)" \
    test "$whole" = "$runs"

# ---- 200 % scaling ----
# Windows' scaling as Wine keeps it: the program is per-monitor DPI aware, so it is told the real DPI and enlarges
# its window itself, by a whole number.
windows reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
mkdir -p "$WORK/dpi"
write_save "$WORK/dpi/Plimzo.dat" 57 321
start_game "$WORK/dpi" || { echo "no window at 200 %"; exit 1; }
halved() { convert "$1" -sample 50% "$SHOTS/dpi-halved.png" && first_frame "$SHOTS/dpi-halved.png"; }
check "at 200 % the first frame arrives" shoot_until "$game_window" dpi halved
check "at 200 % the window is twice Form1's size" test "$(window_size "$game_window")" = 304x332
check "every game pixel is an exact 2 x 2 block" zero "$(mixed_blocks "$SHOTS/dpi.png" 2)"
check "halved, it is the first frame at 100 %" zero "$(differences_between "$SHOTS/dpi-halved.png" "$SHOTS/windows.png")"
close_game

finish
