#!/usr/bin/env bash
# A folder the player may write to but not read (mode 0733) cannot be opened for a lock; a second copy there is
# refused all the same. Played as an ordinary user, nobody, since root may open any folder: so it needs root, setpriv
# and a program nobody may run, and is skipped (77) without them, which ctest says.
# Usage: unreadable_folder_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
if ((EUID != 0)) || ! command -v setpriv >/dev/null || ! as_nobody test -x "$(realpath "$1")"; then
    echo "skipped: the unreadable folder needs root, setpriv and a program the user nobody may run"
    exit 77
fi
begin_script "$@"
start_display 1024x768 || exit 1

mkdir -p "$WORK/unreadable"
write_save "$WORK/unreadable/Plimzo.dat" 30 40
chown -R 65534:65534 "$WORK/unreadable"
chmod 0733 "$WORK/unreadable"
(cd "$WORK/unreadable" && exec setpriv --reuid=65534 --regid=65534 --clear-groups "$plimzo" 2>/dev/null) &
game_pid=$!
game_window=$(timeout 20 xdotool search --sync --pid "$game_pid" --name '^Plimzo$' | head -n1)
check "unreadable folder: the first copy opens its window" test -n "$game_window"
(cd "$WORK/unreadable" && exec setpriv --reuid=65534 --regid=65534 --clear-groups "$plimzo" 2>/dev/null) &
second_pid=$!
check "unreadable folder: a second copy shows its box; Return dismisses it" \
    dismiss_message_box unreadable_box
check "unreadable folder: the second copy ends with status 1" await_failure "$second_pid"
check "unreadable folder: the first copy closes normally" close_game
check "unreadable folder: the first copy stored its save" save_exact "$WORK/unreadable/Plimzo.dat" 30 40

finish
