#!/usr/bin/env bash
# The game started again and again on an X server alone, as an xinit or kiosk session without a window manager has
# it: its window opens and draws its first frame every time, and from its first connection to the server (the display
# check) to its end the game always holds one, so that the server never resets under it: a server resets when its
# last client leaves, and refuses a client that connects in that moment. STARTS starts, 8 unless told otherwise.
# Usage: bare_display_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"
starts=${STARTS:-8}
clients=$WORK/x-clients.log
start_bare_display 1024x768 "$clients" || exit 1

# The server has seen every client leave that came before: none of the script's own is still leaving as the game
# connects, which would make the server reset and refuse the game.
server_alone() { (($(grep -c ' connected from ' "$clients") == $(grep -c ' disconnected$' "$clients"))); }

# start_alone DIR: runs the game in DIR once the server is alone; sets game_pid. Its window is not waited for here: a
# client of the script's own that stayed connected (xdotool's --sync) would keep the server from resetting, and hide
# what this script looks for.
start_alone() {
    retry 100 server_alone
    mkdir -p "$1"
    (cd "$1" && exec "$plimzo" 2>>"$WORK/errors.txt") &
    game_pid=$!
}

# await_own_window PID: waits (bounded) for the game's window while the game runs; sets game_window. Until the game has
# connected twice (its display check, then SDL), only the server's log is read, for the same reason; then the server
# is asked a moment at a time (a question refused in a reset is asked again).
await_own_window() {
    local tries=200
    game_window=
    while kill -0 "$1" 2>/dev/null && (($(grep -c "pid=$1 )\$" "$clients") < 2)); do
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.1
    done
    while kill -0 "$1" 2>/dev/null; do
        game_window=$(xdotool search --pid "$1" --name '^Plimzo$' 2>/dev/null | head -n1)
        [[ -n $game_window ]] && return 0
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.1
    done
    return 1
}

# held_the_server PID: from the server's log of its clients, the process connected and, once connected, never left
# the server without a connection of its own until its last one was made.
held_the_server() {
    awk -v pid="$1" '
        / connected from / {
            match($0, /client [0-9]+/); client = substr($0, RSTART + 7, RLENGTH - 7)
            match($0, /pid=[0-9]+/); owner[client] = substr($0, RSTART + 4, RLENGTH - 4)
            if (owner[client] == pid) {
                if (seen && open == 0) let_go = 1
                seen = 1; open++
            }
        }
        / disconnected$/ {
            match($0, /client [0-9]+/); client = substr($0, RSTART + 7, RLENGTH - 7)
            if (owner[client] == pid) open--
            delete owner[client]
        }
        END { exit !(seen && !let_go) }' "$clients"
}

opened=0 ended=0 held=0
for ((start = 1; start <= starts; start++)); do
    start_alone "$WORK/game"
    await_own_window "$game_pid" && shoot_until "$game_window" "start$start" first_frame && opened=$((opened + 1))
    kill -TERM "$game_pid" 2>/dev/null
    await_exit "$game_pid" && ended=$((ended + 1))
    held_the_server "$game_pid" && held=$((held + 1))
done
check "the window opened and drew its first frame at every start ($opened of $starts)" test "$opened" = "$starts"
check "SIGTERM ended every start normally ($ended of $starts)" test "$ended" = "$starts"
check "every start held a connection to the server from its display check on ($held of $starts)" \
    test "$held" = "$starts"
((opened == starts)) || sed 's/^/    game: /' "$WORK/errors.txt"
finish
