#!/usr/bin/env bash
# A player who runs no screen reader: the program loads nothing of speech (libspeechd, GLib). What a player hears from
# the real program (PLIMZO_SPEECH=on), through Debian's speech-dispatcher started by the script with the tests'
# settings (tests/ui/speech/private_speechd.sh: each message a line of a file, its language first, the server's own
# language German): the start, in English; the rules, read as F1's box opens, since no screen reader reads the
# program's own box, once for each opening and cut short as the box closes; a server restarted while the game runs,
# heard again; and the end of the game, which reaches the server before the program exits. A Japanese player's game
# asks the server for Japanese, and every message is in Japanese. A server that takes the
# connection and never answers (a fake: no real server can be made so) holds up neither the box, nor the end, nor the
# coins. Each game starts from 0 coins and a record of 5, so that its first turn ends it.
# Usage: speech_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

command -v speech-dispatcher >/dev/null || { echo "skipped: speech-dispatcher is not installed"; exit 77; }
[[ -x $helpers/fake_speechd ]] ||
    { echo "$helpers/fake_speechd is missing: build all, or the e2e_helpers target"; exit 1; }

server_pid=
# speech-dispatcher 0.11 may hang as it shuts down, waiting on an output module that has gone: killed after a while.
# Each server starts its module's log afresh: what it logged is kept in module.log.
stop_server() {
    [[ -n $server_pid ]] || return 0
    kill "$server_pid" 2>/dev/null
    retry 30 server_gone || kill -KILL "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=
    cat "$WORK/heard.log" >>"$WORK/module.log" 2>/dev/null || true
}
server_gone() { ! kill -0 "$server_pid" 2>/dev/null; }
at_exit stop_server

# A failed run shows what each server heard, a line a message, and from the servers' log when each started, took a
# connection, handed a message to its module, was asked to cancel and heard the module finish, and any error; and
# from the module's own log, the first lines of each message it was given and never began: a check that failed on a
# busy machine is read from that, since the scratch folder goes with the script.
tell_what_was_heard() {
    local heard
    ((failures > 0)) || return 0
    for heard in "$WORK"/*.heard; do
        echo "---- ${heard##*/}: what its server heard"
        cut -c1-100 "$heard"
    done
    echo "---- the servers' log"
    grep -E 'waiting for clients|Adding client|speak!|sent to output|finished getting|Cancel|rror|CANT' \
        "$WORK/speech-dispatcher.log" | cut -c1-140
    echo "---- the module's log of each message it did not begin"
    awk 'function tell() { if (block != "" && block !~ /Semaphore on/) printf "%s", block }
         /: speak\(\)$/ { tell(); block = ""; lines = 0; begun = 1 }
         begun && lines++ < 12 { block = block substr($0, 1, 120) "\n" }
         END { tell() }' "$WORK/module.log" 2>/dev/null
}
at_exit tell_what_was_heard

# start_server NAME [mute]: Debian's server on $WORK/NAME.sock, saying into $WORK/NAME.heard; or the fake that never
# answers.
start_server() {
    local socket=$WORK/$1.sock
    rm -f "$socket"
    if [[ ${2:-} == mute ]]; then
        "$helpers/fake_speechd" "$socket" &
    else
        "$here/../ui/speech/private_speechd.sh" "$socket" "$WORK/$1.heard" >>"$WORK/$1.log" 2>&1 &
    fi
    server_pid=$!
    retry 100 test -S "$socket"
}
# speaking_game NAME [mute] [VAR=VALUE...]: a server of its own and a game from 0 coins and a record of 5 speaking to
# it, in the environment given, its first frame drawn.
speaking_game() {
    local name=$1 mute=
    shift
    [[ ${1:-} == mute ]] && { mute=mute; shift; }
    start_server "$name" $mute || return 1
    mkdir -p "$WORK/$name"
    write_save "$WORK/$name/Plimzo.dat" 0 5
    open_game "$WORK/$name" "$name" PLIMZO_SPEECH=on SPEECHD_ADDRESS="unix_socket:$WORK/$name.sock" "$@"
}
# heard NAME LINE: the server has said the line whole (waiting for it, bounded).
heard() { retry 100 grep -qxF -- "$2" "$WORK/$1.heard"; }
# lines_begun NAME TEXT: how many lines the server has begun with the text.
lines_begun() { grep -cF -- "$2" "$WORK/$1.heard"; }
# begun NAME TEXT COUNT: COUNT lines have begun with it (waiting, bounded).
begun() { retry 100 begun_now "$@"; }
begun_now() { [[ $(lines_begun "$1" "$2") == "$3" ]]; }
press_on_game() { xdotool windowactivate --sync "$game_window" key "$1"; }
# The lost turn's end: the reel display hidden, the background's frame shown where it was.
reels_hidden() { zero "$(differences_in "$1" "$BACKGROUND" $REEL_DISPLAY)"; }
# spin_after_box NAME: the game's window given the focus back once the box has gone, and shot as NAME.closed, before
# the start button is clicked: SDL ignores a click that comes within a few milliseconds of the window's focus.
spin_after_box() {
    xdotool windowactivate --sync "$game_window" && shoot "$game_window" "$1.closed" && spin "$1.spun"
}
close_box() {
    xdotool key --window "$help_box" Return
    check "$1: Return closes the box" help_box_gone
}

# box_closed_and_turn_lost NAME: F1's box closed with Return, then the one turn a game from 0 coins has, lost: the reel
# display hidden, the game and the program ended by themselves, the save holding a fresh stake of 20 and the record of 5.
box_closed_and_turn_lost() {
    local name=$1 i
    close_box "$name"
    check "$name: a click on the start button sets the reels spinning" spin_after_box "$name"
    for i in 0 1 2; do click_button "$game_window" "$i"; done
    check "$name: the lost turn hides the reel display" patiently shoot_until "$game_window" "$name.hidden" reels_hidden
    check "$name: the lost turn ends the game and the program by itself" await_exit "$game_pid"
    check "$name: the save holds a fresh stake of 20 and the record of 5" save_exact "$WORK/$name/Plimzo.dat" 20 5
}

# speech_libraries PID: the libraries of speech the process has mapped, libspeechd and the GLib it brings, one a line.
speech_libraries() { grep -oE 'lib(speechd|glib-2\.0)\.so[.0-9]*' "/proc/$1/maps" | sort -u; }
maps_no_speech_library() { [[ -z $(speech_libraries "$1") ]]; }
maps_libspeechd() { speech_libraries "$1" | grep -q '^libspeechd\.so'; }

start_display 1366x768 || exit 1

# ---- No screen reader: nothing of speech loaded ----
# Speech follows the screen reader (PLIMZO_SPEECH empty), and there is no session bus to ask: the game says its start,
# and the rules as F1's box opens, to nobody, and loads nothing to say them with.
mkdir -p "$WORK/quiet/run"
write_save "$WORK/quiet/Plimzo.dat" 0 5
check "quiet: the game starts with no screen reader and no session bus" \
    open_game "$WORK/quiet" quiet PLIMZO_SPEECH= DBUS_SESSION_BUS_ADDRESS= XDG_RUNTIME_DIR="$WORK/quiet/run"
press_on_game F1
check "quiet: F1 opens the box" await_help_box
close_box quiet
check "quiet: the game has mapped neither libspeechd nor GLib" maps_no_speech_library "$game_pid"
check "quiet: the game closes" close_game

# ---- Debian's speech-dispatcher ----
rules_begin="en: Each turn costs a coin: press the start button"
rules_end="Plimzo.dat"
check "the game starts from 0 coins and a record of 5, speaking" speaking_game talk
check "the start is heard, in English" heard talk "en: Plimzo. 0 coins, record 5. F1 for the rules."
check "speaking, the game has loaded libspeechd" maps_libspeechd "$game_pid"
press_on_game F1
check "F1 opens the box" await_help_box
check "the rules are read as the box opens" begun talk "$rules_begin" 1
close_box talk
# A restart the game did not see: the next message finds the connection gone and goes again on a new one.
stop_server
check "the server restarts" start_server talk
press_on_game F1
check "F1 opens the box again" await_help_box
check "the restarted server reads the rules, once for this opening" begun talk "$rules_begin" 2
box_closed_and_turn_lost talk
check "the end of the game reached the server before the program ended" \
    heard talk "en: Game over. 20 coins for next time."
check "each opening's rules were cut short as its box closed" eval '! grep -qF -- "$rules_end" "$WORK/talk.heard"'
check "the rules were read once for each opening, no more" begun_now talk "$rules_begin" 2
check "every message was said in English" eval '! grep -v "^en: " "$WORK/talk.heard" | grep -q .'
stop_server

# ---- A Japanese player ----
# The voice is asked for Japanese (the server's module writes the language it was asked for before each message) and
# says the start, the turn and the end in Japanese. (F1's rules are heard in the English part.)
check "ja: the game starts for a Japanese player, speaking" \
    speaking_game ja LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8
check "ja: the start is heard in Japanese" \
    heard ja "ja: プリムゾ。 コイン0まい、さいこうきろく 5。 エフワンで あそびかた。"
check "ja: a click on the start button sets the reels spinning" spin ja.spun
for i in 0 1 2; do click_button "$game_window" "$i"; done
check "ja: the lost turn ends the game and the program by itself" await_exit "$game_pid"
check "ja: the turn's pictures, lamps and coins are heard in Japanese" retry 100 grep -qE \
    "^ja: [^ ]+、[^ ]+、[^ ]+。( リール[1-3] (スロー|スピードアップ)。)* (ハズレ|きいろ[1-3]、あか[0-3])。 コイン-1まい。$" \
    "$WORK/ja.heard"
check "ja: the end of the game is heard in Japanese" heard ja "ja: ゲームオーバー。 つぎの ゲーム、コイン20まいから。"
check "ja: every message was said in Japanese" eval '! grep -v "^ja: " "$WORK/ja.heard" | grep -q .'
stop_server

# ---- A server that never answers ----
check "mute: the game starts, speaking to a server that never answers" speaking_game mute mute
press_on_game F1
check "mute: F1 opens the box all the same" await_help_box
box_closed_and_turn_lost mute

finish
