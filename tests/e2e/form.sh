# Where Form1's controls are, in client pixels, and the checks of how a freshly opened window looks.

REEL_BOX="16 40 113 65"     # the reel display with its border
REEL_INSIDE="17 41 111 63"
RECORD_BOX="8 16 49 17"
SCORE_BOX="72 16 49 17"
START_BOX="128 8 17 17"
BUTTON_X=(16 56 96)
BUTTON_Y=112
BUTTON_BOX_SIZE="31 17"

button_box() { echo "${BUTTON_X[$1]} $BUTTON_Y $BUTTON_BOX_SIZE"; }
button_inside() { echo "$((BUTTON_X[$1] + 1)) $((BUTTON_Y + 1)) 29 15"; }
lamp_box() { echo "$((16 + 64 * $1 + 18 * $2)) 140 16 16"; }

# The one-pixel black frame around a rectangle.
framed_in_black() {
    local px=$1 x=$2 y=$3 w=$4 h=$5
    all_colour "$px" "$x" "$y" "$w" 1 0 0 0 && all_colour "$px" "$x" $((y + h - 1)) "$w" 1 0 0 0 &&
        all_colour "$px" "$x" "$y" 1 "$h" 0 0 0 && all_colour "$px" $((x + w - 1)) "$y" 1 "$h" 0 0 0
}

nonzero() { (($1 > 0)); }
zero() { (($1 == 0)); }

# A new game's window: dark grey reels in a black frame, three dark red buttons, the lamps' sockets as the
# background draws them, "0" and "20" in black at the top right of their counters, and the pale yellow start button.
check_initial_form() {
    local px=$1 bg=$2 i g s
    check "the reel display has a black border" framed_in_black "$px" $REEL_BOX
    for i in 0 1 2; do
        check "stop/hold button $i is dark red" all_colour "$px" $(button_inside "$i") 128 0 0
        check "stop/hold button $i has a black border" framed_in_black "$px" $(button_box "$i")
    done
    for g in 0 1; do
        for s in 0 1 2; do
            check "lamp $g.$s shows its socket from the background" zero "$(differences_in "$px" "$bg" $(lamp_box $g $s))"
        done
    done
    check "everything outside the controls is the background picture" \
        zero "$(differences_outside "$px" "$bg" $REEL_BOX $RECORD_BOX $SCORE_BOX $START_BOX \
            $(button_box 0) $(button_box 1) $(button_box 2))"
    check "RECORD is drawn in black inside its counter" nonzero "$(ink_count "$px" "$bg" $RECORD_BOX)"
    check "SCORE is drawn in black inside its counter" nonzero "$(ink_count "$px" "$bg" $SCORE_BOX)"
    # Two digits of a 16-pixel font are about 16 pixels wide: right-aligned, they reach the label's right edge
    # and leave its left half bare.
    check "SCORE's text reaches the right edge of its counter" nonzero "$(ink_count "$px" "$bg" 113 16 8 17)"
    check "SCORE's text leaves the left of its counter bare" zero "$(ink_count "$px" "$bg" 72 16 28 17)"
    check "RECORD's single digit sits at the right of its counter" zero "$(ink_count "$px" "$bg" 8 16 36 17)"
    check "the start button has a pale yellow face" nonzero "$(count_colour "$px" $START_BOX 255 255 128)"
    check "the start button's caption is black while enabled" nonzero "$(count_colour "$px" 130 10 13 13 0 0 0)"
    check "the start button's lower right edge is black" all_colour "$px" 128 24 17 1 0 0 0
    check "the start button's upper left edge is light" zero "$(count_colour "$px" 128 8 16 1 0 0 0)"
}

# The start button's face inside its bevel, and how it looks enabled and, while a turn runs, disabled: the caption
# etched in grey with no black left on the face.
CAPTION="130 10 13 13"
start_enabled() { nonzero "$(count_colour "$1" $CAPTION 0 0 0)"; }
start_disabled() { zero "$(count_colour "$1" $CAPTION 0 0 0)" && nonzero "$(count_colour "$1" $CAPTION 128 128 128)"; }
# button_is PX I R G B: the inside of stop/hold button I is all that colour.
button_is() { all_colour "$1" $(button_inside "$2") "$3" "$4" "$5"; }

# Clicks as the player would: the start button, and stop/hold button I.
click_start() { xdotool mousemove --window "$1" 136 16 click 1; }
click_button() { xdotool mousemove --window "$1" $((BUTTON_X[$2] + 15)) $((BUTTON_Y + 8)) click 1; }
# all_buttons PX R G B: the insides of all three stop/hold buttons are that colour.
all_buttons() { button_is "$1" 0 "$2" "$3" "$4" && button_is "$1" 1 "$2" "$3" "$4" && button_is "$1" 2 "$2" "$3" "$4"; }
