# How Form1 looks in a screenshot: its controls, where layout.sh puts them, in the colours they should have.
# Sourced by library.sh; every check takes the screenshot first.

BLACK="0 0 0"          # the borders, the counters' digits and the enabled caption
GREY="128 128 128"     # the caption etched into a disabled start button

# Every first frame shows Picture2's dark grey ground.
first_frame() { all_colour "$1" $PICTURE2 $PICTURE2_GROUND; }

# framed_in_black SHOT X Y W H: the box has a one-pixel black frame.
framed_in_black() {
    local shot=$1
    shift
    all_colour "$shot" $(top_edge "$@") $BLACK && all_colour "$shot" $(bottom_edge "$@") $BLACK &&
        all_colour "$shot" $(left_edge "$@") $BLACK && all_colour "$shot" $(right_edge "$@") $BLACK
}

# button_is SHOT I R G B: the inside of stop/hold button I is all that colour.
button_is() { all_colour "$1" ${STOP_BUTTON_INSIDES[$2]} "$3" "$4" "$5"; }
# all_buttons SHOT R G B: the insides of all three stop/hold buttons are that colour.
all_buttons() { button_is "$1" 0 "$2" "$3" "$4" && button_is "$1" 1 "$2" "$3" "$4" && button_is "$1" 2 "$2" "$3" "$4"; }

# The start button enabled shows its caption in black; disabled, while a turn runs, the caption is etched in grey and
# no black is left inside the bevel.
start_enabled() { nonzero "$(count_colour "$1" $START_BUTTON_INSIDE $BLACK)"; }
start_disabled() {
    zero "$(count_colour "$1" $START_BUTTON_INSIDE $BLACK)" && nonzero "$(count_colour "$1" $START_BUTTON_INSIDE $GREY)"
}

# check_initial_form SHOT: a new game's window: dark grey reels in a black frame, three dark red buttons, the lamps'
# sockets as the background draws them, "0" and "20" in black at the right of their counters, and the pale yellow
# start button.
check_initial_form() {
    local shot=$1 i start_width
    read -r _ _ start_width _ <<<"$START_BUTTON"
    check "the reel display has a black border" framed_in_black "$shot" $REEL_DISPLAY
    for i in 0 1 2; do
        check "stop/hold button $i is dark red" button_is "$shot" "$i" $DARK_RED
        check "stop/hold button $i has a black border" framed_in_black "$shot" ${STOP_BUTTONS[i]}
    done
    for i in 0 1 2 3 4 5; do
        check "lamp $((i / 3)).$((i % 3)) shows its socket from the background" \
            zero "$(differences_in "$shot" "$BACKGROUND" ${LAMPS[i]})"
    done
    check "everything outside the controls is the background picture" \
        zero "$(differences_outside "$shot" "$BACKGROUND" $REEL_DISPLAY $RECORD_COUNTER $SCORE_COUNTER $START_BUTTON \
            ${STOP_BUTTONS[*]})"
    check "RECORD is drawn in black inside its counter" nonzero "$(ink_count "$shot" "$BACKGROUND" $RECORD_COUNTER)"
    check "SCORE is drawn in black inside its counter" nonzero "$(ink_count "$shot" "$BACKGROUND" $SCORE_COUNTER)"
    # Two digits of a 16-pixel font are about 16 pixels wide: right-aligned, they reach the label's right edge
    # and leave its left half bare.
    check "SCORE's text reaches the right edge of its counter" \
        nonzero "$(ink_count "$shot" "$BACKGROUND" $(right_columns $SCORE_COUNTER 8))"
    check "SCORE's text leaves the left of its counter bare" \
        zero "$(ink_count "$shot" "$BACKGROUND" $(left_columns $SCORE_COUNTER 28))"
    check "RECORD's single digit sits at the right of its counter" \
        zero "$(ink_count "$shot" "$BACKGROUND" $(left_columns $RECORD_COUNTER 36))"
    check "the start button has a pale yellow face" nonzero "$(count_colour "$shot" $START_BUTTON $START_FACE)"
    check "the start button's caption is black while enabled" start_enabled "$shot"
    check "the start button's lower right edge is black" all_colour "$shot" $(bottom_edge $START_BUTTON) $BLACK
    # The top row's last pixel is the dark right edge's.
    check "the start button's upper left edge is light" \
        zero "$(count_colour "$shot" $(left_columns $(top_edge $START_BUTTON) $((start_width - 1))) $BLACK)"
}

# lamp_shown SHOT N: which lamp of the sprite sheet socket N (0-5, as in LAMPS) shows exactly: 0 unlit, 1 yellow,
# 2 red, or "-" for none of them.
lamp_shown() {
    local kind
    for kind in 0 1 2; do
        same_as "$1" ${LAMPS[$2]} "$SPRITES" $((LAMP_SIZE * kind)) $SHEET_LAMP_ROW && { echo "$kind"; return; }
    done
    echo -
}
# The six lamps, left group then right, as lamp_shown names them, on one line.
lamps() {
    local n shown=()
    for n in 0 1 2 3 4 5; do shown+=("$(lamp_shown "$1" "$n")"); done
    echo "${shown[*]}"
}
# The lit lamps of a group come first, then the unlit ones.
lit_first() { [[ "$1 " =~ ^($2\ )*(0\ )*$ ]]; }
lamps_well_formed() {
    local row
    read -ra row <<<"$(lamps "$1")"
    lit_first "${row[*]:0:3}" 1 && lit_first "${row[*]:3:3}" 2
}
lamps_counted() {
    local row found hits
    row=$(lamps "$1")
    found=$(grep -o 1 <<<"$row" | wc -l)
    hits=$(grep -o 2 <<<"$row" | wc -l)
    ((found >= hits))
}
