#!/bin/bash
# Takes the desktop program's first frame at scale 1 under its own Xvfb, for a save line, as a PNG: the browser test
# compares the page's first frame with it. Exits 77 when Xvfb or its tools are missing.
# Usage: desktop_first_frame.sh PATH_TO_PLIMZO E2E_HELPERS_DIR SAVE_FILE OUTPUT_PNG
(($# == 4)) || { echo "usage: $0 PATH_TO_PLIMZO E2E_HELPERS_DIR SAVE_FILE OUTPUT_PNG"; exit 2; }
save=$(realpath "$3")
output=$4
source "$(dirname "$(realpath "$0")")/../e2e/library.sh"
begin_script "$1" "$2"
start_display
mkdir -p "$WORK/game"
cp "$save" "$WORK/game/Plimzo.dat"
# The game's own messages go to a file: the caller's standard error may be a socket, which cannot be opened by name.
game_errors=$WORK/game-errors.txt
start_game "$WORK/game" PLIMZO_SCALE=1 || { echo "the desktop window did not open:"; cat "$game_errors"; exit 1; }
shoot_until "$game_window" first first_frame || { echo "the desktop window drew no first frame"; exit 1; }
cp "$SHOTS/first.png" "$output"
close_game || { echo "the desktop game did not end normally once closed (status ${end_status:-none}):"; cat "$game_errors"; exit 1; }
