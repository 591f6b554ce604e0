#!/usr/bin/env bash
# SIGKILL at random moments of the program's shut-down, run after run, never leaving a partial save behind.
# After each kill the save must be the old file or the new line whole. A kill in the instant between naming the new
# save (Plimzo.dat.tmp- and six random letters or digits) and renaming it over the old one leaves that temporary file;
# it must hold a whole line, and the next start must clear it away and nothing else.
# Usage: kill_loop_e2e.sh PATH_TO_PLIMZO HELPERS_DIR   (RUNS=N in the environment for more than the default 100 runs)
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

runs=${RUNS:-100}
game=$WORK/game
mkdir -p "$game"
# A complete line whose check value does not match: the game starts from 1 coin and no record, so the line it stores
# on closing differs from this one and every outcome can be told apart.
printf ' 57  90  1 \r\n' >"$WORK/old"
write_save "$WORK/new" 1 0

# Polls (bounded) until the game's window is mapped, so that the window manager passes a close request on.
await_window() {
    local tries=1000
    until game_window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Plimzo$' 2>/dev/null | head -n1) &&
        [[ -n $game_window ]]; do
        tries=$((tries - 1))
        ((tries > 0)) && kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.02
    done
}

# The delay before the kill is 0 to 30 ms, skewed towards the start (30 ms times the cube of a uniform number):
# the save itself is written within a millisecond or so of the request, and the rest of the time the program spends
# taking its window and the sanitizers down. A third of the runs fall in that first millisecond.
# read -t on a pipe nobody writes to waits without starting a process, to the microsecond.
exec {sleeper}<> <(:)
pause_us() { read -rt "$(printf '0.%06d' "$1")" -u "$sleeper"; }

start_display 1024x768 || exit 1

old=0 new=0 leftovers=0 bad=0 killed=0 ended=0
for ((run = 1; run <= runs; run++)); do
    bad_before=$bad
    cp "$WORK/old" "$game/Plimzo.dat"
    (cd "$game" && exec "$plimzo" 2>"$WORK/stderr") &
    game_pid=$!
    if ! await_window; then
        echo "run $run: no window appeared"
        # Where it is stuck, if it is still there: the only evidence of a hang at start-up.
        kill -0 "$game_pid" 2>/dev/null && command -v gdb >/dev/null &&
            timeout 60 gdb -batch -p "$game_pid" -ex "thread apply all bt" 2>&1 | grep -E '^(#|Thread)' |
            sed 's/^/    /'
        bad=$((bad + 1))
        kill_ours "$game_pid"
        sed 's/^/    stderr: /' "$WORK/stderr"
        continue
    fi
    # Half the runs close the window as the player does, half are a plain SIGTERM; both go through the same save.
    if ((run % 2)); then wmctrl -i -c "$game_window"; else kill -TERM "$game_pid"; fi
    pause_us $(((30000 * RANDOM * RANDOM * RANDOM) >> 45))
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    status=$?
    game_pid=

    # Killed, or ended by itself just before the kill; anything else is the program failing while it shuts down.
    case $status in
    137) killed=$((killed + 1)) ;;
    0) ended=$((ended + 1)) ;;
    *)
        echo "run $run: the program ended with status $status"
        bad=$((bad + 1))
        ;;
    esac
    if cmp -s "$WORK/old" "$game/Plimzo.dat"; then
        old=$((old + 1))
    elif cmp -s "$WORK/new" "$game/Plimzo.dat"; then
        new=$((new + 1))
    else
        echo "run $run: the save is neither the old file nor the new line:"
        od -c "$game/Plimzo.dat" 2>&1 | sed 's/^/    /'
        bad=$((bad + 1))
    fi
    # Counted once: each goes before the next run, so that the check after the loop alone judges the clearing.
    for leftover in "$game"/Plimzo.dat.tmp-??????; do
        [[ -e $leftover ]] || continue
        leftovers=$((leftovers + 1))
        if ! cmp -s "$WORK/new" "$leftover"; then
            echo "run $run: a temporary save that is not the whole new line was left behind:"
            od -c "$leftover" | sed 's/^/    /'
            bad=$((bad + 1))
        fi
        rm -f "$leftover"
    done
    ((bad == bad_before)) || sed 's/^/    stderr: /' "$WORK/stderr"
done

# The next start clears such a leftover away before it reads the save, and only that: a folder, a FIFO or a link
# of the same pattern, the link's file, a name one letter short and the old fixed name are not the game's to remove.
cp "$WORK/old" "$game/Plimzo.dat"
cp "$WORK/new" "$game/Plimzo.dat.tmp-Ab3xY9"
mkdir "$game/Plimzo.dat.tmp-Folder"
mkfifo "$game/Plimzo.dat.tmp-Fifo00"
cp "$WORK/new" "$WORK/linked"
ln -s "$WORK/linked" "$game/Plimzo.dat.tmp-Link00"
cp "$WORK/new" "$game/Plimzo.dat.tmp-Short"
cp "$WORK/new" "$game/Plimzo.dat.tmp"
(cd "$game" && exec "$plimzo" 2>"$WORK/stderr") &
game_pid=$!
await_window
check "the next start clears away a temporary save left behind" test ! -e "$game/Plimzo.dat.tmp-Ab3xY9" ||
    sed 's/^/    stderr: /' "$WORK/stderr"
check "it leaves a folder of the pattern" test -d "$game/Plimzo.dat.tmp-Folder"
check "it leaves a FIFO of the pattern" test -p "$game/Plimzo.dat.tmp-Fifo00"
check "it leaves a link of the pattern, and the file it names" \
    eval 'test -L "$game/Plimzo.dat.tmp-Link00" && cmp -s "$WORK/new" "$WORK/linked"'
check "it leaves names outside the pattern" \
    eval 'cmp -s "$WORK/new" "$game/Plimzo.dat.tmp-Short" && cmp -s "$WORK/new" "$game/Plimzo.dat.tmp"'
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=

echo "$runs runs: $old kept the old save, $new stored the new one, $leftovers left a whole temporary save;" \
    "$killed killed, $ended ended before the kill"
check "every run left the old save or the new one whole" test "$bad" -eq 0
finish
