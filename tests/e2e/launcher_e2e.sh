#!/usr/bin/env bash
# A start from the desktop's launcher, which has no terminal to read: what stops it or loses an older save is said
# in a box as well as on stderr, naming each folder quoted, with what a terminal would obey written as \xNN and the
# rest as it is; and every such box, shown before any game runs, ends with the program at an ending signal.
# Usage: launcher_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

# launcher_start NAME HOME [VAR=VALUE...]: plimzo --from-launcher with that home folder and no XDG_DATA_HOME, from
# $WORK, its standard error in $WORK/NAME.err; sets game_pid. Background jobs of a script ignore SIGINT: the program
# gets the default back, as it has from a desktop's menu.
launcher_start() {
    local name=$1 home=$2
    shift 2
    (cd "$WORK" && exec 2>"$WORK/$name.err" &&
        exec env -u XDG_DATA_HOME --default-signal=INT HOME="$home" "$@" "$plimzo" --from-launcher) &
    game_pid=$!
}

start_display 1024x768 || exit 1

# A home folder that is not there, named by anyone: an escape sequence that would retitle and clear the terminal, a
# byte of Latin-1 (not UTF-8), and UTF-8's accents. The box says why the game cannot start and the program ends with
# status 1; stderr names the folder as the box does.
homes=($'A\e]0;PWNED\a\e[2J' $'Jeux vid\xe9o' 'Jeux vidéo')
shown=('A\x1b]0;PWNED\x07\x1b[2J' 'Jeux vid\xe9o' 'Jeux vidéo')
for i in "${!homes[@]}"; do
    name=missing_home$i
    launcher_start "$name" "$WORK/${homes[i]}"
    check "${shown[i]}: a box says why the game cannot start; Return dismisses it" dismiss_message_box "$name.box"
    check "${shown[i]}: the program ends with status 1" await_failure "$game_pid"
    check "${shown[i]}: stderr names the folder quoted, the controls and Latin-1 written out" \
        grep -qxF "plimzo: cannot create \"$WORK/${shown[i]}/.local\": No such file or directory" "$WORK/$name.err"
done

# No folder for the save (a file in its place): a box says why, and the program ends with status 1.
echo "a file where the data folder should be" >"$WORK/data-file"
launcher_start data_file "$WORK" XDG_DATA_HOME="$WORK/data-file"
check "no folder for the save: a box says why; Return dismisses it" dismiss_message_box data_file.box
check "no folder for the save: the program ends with status 1" await_failure "$game_pid"
check "no folder for the save: stderr says the same" \
    grep -qxF "plimzo: cannot create \"$WORK/data-file/plimzo\": Not a directory" "$WORK/data_file.err"

# Each box a launcher start shows before the game: the one that stops it, and the one that says an older save could
# not be brought in (a FIFO in its place), after which the game would start. An ending signal ends the program and
# its box at once, with status 1, and nothing is played or stored.
mkdir -p "$WORK/fifo_home"
mkfifo "$WORK/fifo_home/Plimzo.dat"
boxes=(missing_home fifo_home)
for box in "${boxes[@]}"; do
    for signal in TERM INT HUP; do
        name=$box.$signal
        launcher_start "$name" "$WORK/$box"
        check "$box: a box shows" await_message_box
        kill -"$signal" "$game_pid"
        check "$box: SIG$signal ends the program and its box at once, with status 1" await_failure "$game_pid"
        check "$box: SIG$signal: its box is gone" retry 100 box_gone
    done
done
check "fifo_home: no game was played: no save in the launcher's folder" \
    test ! -e "$WORK/fifo_home/.local/share/plimzo/Plimzo.dat"

finish
