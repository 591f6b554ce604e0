#!/usr/bin/env bash
# The real program in a real X window: how it looks at start, a stop/hold click, and closing it saves the coins.
# Usage: window_e2e.sh PATH_TO_PLIMZO HELPERS_DIR
source "$(dirname "$(realpath "$0")")/library.sh"
begin_script "$@"

start_display 1024x768 || exit 1
check "the window titled Plimzo appears" start_game "$WORK/game"
[[ -n $game_window ]] || finish

check "the reel display's inside is dark grey" shoot_until "$game_window" start first_frame
check "the screenshot is the client area, $FORM_WIDTH x $FORM_HEIGHT" \
    test "$(size_of "$SHOTS/start.png")" = "${FORM_WIDTH}x$FORM_HEIGHT"
check_initial_form "$SHOTS/start.png"

# A stop/hold button takes a click between turns: the middle one turns green, the others stay dark red.
click_button "$game_window" 1
check "a click turns stop/hold button 1 green" shoot_until "$game_window" held button_is 1 $GREEN
check "stop/hold button 0 stays dark red" button_is "$SHOTS/held.png" 0 $DARK_RED
check "stop/hold button 2 stays dark red" button_is "$SHOTS/held.png" 2 $DARK_RED

# Closing the window as a player would ends the program, which stores the fresh stake and the empty record.
check "closing the window ends the program normally" close_game
check "Plimzo.dat holds SCORE 20 and RECORD 0 in one CR LF line" save_holds "$WORK/game/Plimzo.dat" 20 0

finish
