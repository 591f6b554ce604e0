#!/usr/bin/env bash
# The real program in a real X window: how it looks at start, a stop/hold click, and closing it saves the coins.
# Usage: window_e2e.sh PATH_TO_PLIMZO
source "$(dirname "$(realpath "$0")")/prelude.sh" "$1"

start_display 1024x768 || exit 1
cd "$WORK"
"$plimzo" & pid=$!
id=$(timeout 20 xdotool search --sync --name '^Plimzo$' | head -n1)
check "the window titled Plimzo appears" test -n "$id"
[[ -n $id ]] || { kill "$pid"; finish; exit; }

# The first frame has arrived once the reel display shows its dark grey.
check "the reel display's inside is dark grey" shoot_until "$id" start all_colour "$WORK/start.px" $REEL_INSIDE 64 64 64
check "the screenshot is the client area, 152 x 166" test "$(size_of "$SHOTS/start.png")" = 152x166
check_initial_form "$WORK/start.px" "$WORK/background.px"

# A stop/hold button takes a click between turns: the middle one turns green, the others stay dark red.
xdotool mousemove --window "$id" $((BUTTON_X[1] + 15)) $((BUTTON_Y + 8)) click 1
check "a click turns stop/hold button 1 green" \
    shoot_until "$id" held all_colour "$WORK/held.px" $(button_inside 1) 0 224 0
check "stop/hold button 0 stays dark red" all_colour "$WORK/held.px" $(button_inside 0) 128 0 0
check "stop/hold button 2 stays dark red" all_colour "$WORK/held.px" $(button_inside 2) 128 0 0

# Closing the window as a player would ends the program, which stores the fresh stake and the empty record.
wmctrl -i -c "$id"
check "closing the window ends the program normally" await_exit "$pid"
check "Plimzo.dat holds SCORE 20 and RECORD 0 in one CR LF line" save_holds "$WORK/Plimzo.dat" 20 0

cd / && rm -rf "$WORK"
finish
