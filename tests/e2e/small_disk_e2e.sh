#!/usr/bin/env bash
# A disk with no room still takes the new line in the old save's own space; a directory that cannot be written keeps
# the old save as it was, and the game says on stderr and in a box, at start and at the close, that the coins cannot
# be kept. Both on a small tmpfs of the script's own, so it needs root and a working mount: without them it is
# skipped (77), and ctest says so.
# Usage: small_disk_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
((EUID == 0)) || { echo "skipped: the full disk and the read-only directory need root to mount a small tmpfs"; exit 77; }
begin_script "$@"

# The small disk goes before the game's directory does. The game is stopped first, so that nothing holds the disk.
small_disk=$(mktemp -d)
unmount_small_disk() {
    kill_ours "$game_pid"
    umount "$small_disk" 2>/dev/null
    rmdir "$small_disk" 2>/dev/null
}
at_exit unmount_small_disk
mount -t tmpfs -o size=64k plimzo-e2e "$small_disk" 2>/dev/null ||
    { echo "skipped: mounting a small tmpfs does not work here"; exit 77; }

start_display 1024x768 || exit 1

# On it first with room to spare, so that the failures below are the disk's and not the file system's.
write_save "$small_disk/Plimzo.dat" 30 40
cp "$small_disk/Plimzo.dat" "$WORK/small.old"
check "small disk: a game starts there" open_game "$small_disk" small
check "small disk: a turn spins" spin small.spun
check "small disk: with room the close ends the program normally" close_game
check "small disk: with room the save holds 29 coins" save_exact "$small_disk/Plimzo.dat" 29 40

cp "$WORK/small.old" "$small_disk/Plimzo.dat"
check "full disk: a game starts there" open_game "$small_disk" full
check "full disk: a turn spins, so the game's save would differ from the old one" spin full.spun
dd if=/dev/zero of="$small_disk/filler" bs=4096 2>/dev/null
check "full disk: the disk is full, a write fails" eval '! printf x 2>/dev/null >>"$small_disk/filler"'
check "full disk: the close still ends the program normally" close_game
check "full disk: the save holds the new 29 coins, written in place" save_exact "$small_disk/Plimzo.dat" 29 40
check "full disk: no temporary save is left" no_leftover "$small_disk"
rm -f "$small_disk/filler"

cp "$WORK/small.old" "$small_disk/Plimzo.dat"
mount -o remount,ro "$small_disk"
game_errors=$WORK/readonly.err launch_game "$small_disk"
check "read-only: before the first turn a box says the coins cannot be kept; Return dismisses it" \
    dismiss_message_box readonly_start_box
check "read-only: stderr says so at start, naming the save by its whole path, and why" \
    not_kept_said "$WORK/readonly.err" "$small_disk" "it is write-protected (Read-only file system)"
check "read-only: then the game's window shows" await_shown_window
check "read-only: it draws its first frame" shoot_until "$game_window" readonly first_frame
check "read-only: a turn spins" spin readonly.spun
# The player closed the window, so a message box says the coins were not stored, and waits to be read.
wmctrl -i -c "$game_window"
check "read-only: the close brings a message box, dismissed with Return" dismiss_message_box readonly_box
check "read-only: then the program ends with status 1" await_failure "$game_pid"
check "read-only: the old save is unchanged" cmp "$WORK/small.old" "$small_disk/Plimzo.dat"
check "read-only: stderr says the coins could not be stored and why" \
    not_stored_said "$WORK/readonly.err" "$small_disk" "it is write-protected (Read-only file system)"
check "read-only: no temporary save is left" no_leftover "$small_disk"

finish
