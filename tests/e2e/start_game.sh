# Starting the real program in a scratch directory of its own and finding its window.

# start_game DIR [VAR=VALUE...]: runs plimzo in DIR with the given environment; sets game_pid and game_window.
start_game() {
    local dir=$1
    shift
    mkdir -p "$dir"
    (cd "$dir" && exec env "$@" "$plimzo") &
    game_pid=$!
    game_window=$(timeout 20 xdotool search --sync --pid "$game_pid" --name '^Plimzo$' | head -n1)
    [[ -n $game_window ]]
}

# Closes the window as the player would and waits for the program to end.
close_game() {
    wmctrl -i -c "$game_window"
    await_exit "$game_pid"
}

# The window's client size as "WxH".
window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# Kills a game this script started, if it still runs, and waits for it. A pid already waited for may belong to
# another program by now, so only a child of this very shell is killed.
kill_ours() {
    [[ -n $1 && $(cut -d' ' -f4 "/proc/$1/stat" 2>/dev/null) == "$$" ]] || return 0
    kill -KILL "$1"
    wait "$1" 2>/dev/null
}
