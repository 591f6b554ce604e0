# The end-to-end scripts' library: what every script does with the game, its window, its screenshots and its save.
# It gives a scratch folder of the script's own cleaned up on every exit, pass/fail bookkeeping, the game started,
# clicked and awaited as a player would, screenshots and the pixel questions asked of them, and the save file.
# A script sources it, calls begin_script with its own arguments and ends with finish:
#     source "$(dirname "$(realpath "$0")")/library.sh"
#     begin_script "$@"    # PATH_TO_PLIMZO HELPERS_DIR
# HELPERS_DIR is the build's tests/e2e folder: shot_probe, save_line, destroy_window and hold_save, built there, and
# layout.sh, Form1's geometry written there from game/layout.h (START_BUTTON, STOP_BUTTONS, LAMPS, colours...).
# Sourced without begin_script it still gives the private display and the game's process helpers (start_game with
# plimzo set, await_exit, ...).
set -u
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/checks.sh"
source "$here/display.sh"
source "$here/form1_looks.sh"

game_pid=
_exit_steps=()

# ---- Scratch, screenshots and clean-up ----

# Everything a script writes goes under its own WORK, removed on every exit. The screenshots go to a folder of the
# script's own too, removed when the script passes and kept, with a word on where, when it fails; E2E_SHOTS names a
# folder to keep every script's screenshots in, one subfolder each, whatever the outcome.
begin_script() {
    local tool
    (($# == 2)) || { echo "usage: $0 PATH_TO_PLIMZO HELPERS_DIR"; exit 2; }
    for tool in xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    plimzo=$(realpath "$1")
    helpers=$(realpath "$2")
    # ctest runs what the build left; a build of chosen targets may have left these out.
    for tool in shot_probe save_line destroy_window hold_save layout.sh; do
        [[ -e $helpers/$tool ]] || { echo "$helpers/$tool is missing: build all, or the e2e_helpers target"; exit 1; }
    done
    source "$helpers/layout.sh"

    script_name=$(basename "$0" .sh)
    WORK=$(mktemp -d -t "$script_name.XXXXXX")
    if [[ -n ${E2E_SHOTS:-} ]]; then
        SHOTS=$E2E_SHOTS/$script_name
        rm -rf "$SHOTS" && mkdir -p "$SHOTS"
    else
        SHOTS=$(mktemp -d -t "$script_name-shots.XXXXXX")
    fi
    trap _clean_up EXIT

    # The pictures the window is made of, for comparing screenshots with.
    BACKGROUND=$WORK/background.png
    SPRITES=$WORK/sprites.png
    if ! convert "$here/../../assets/background.bmp" "$BACKGROUND" ||
        ! convert "$here/../../assets/sprites.bmp" "$SPRITES"; then
        echo "cannot read the game's pictures"
        exit 1
    fi
}

# at_exit FUNCTION: runs it when the script exits, before the game, the display and the scratch folder go.
at_exit() { _exit_steps+=("$1"); }

_clean_up() {
    local status=$? step
    for step in "${_exit_steps[@]}"; do "$step"; done
    kill_ours "$game_pid"
    stop_display
    cd / && rm -rf "$WORK"
    if ((status != 0)) && [[ -n $(ls -A "$SHOTS") ]]; then
        echo "screenshots kept in $SHOTS"
    elif [[ -z ${E2E_SHOTS:-} ]]; then
        rm -rf "$SHOTS"
    fi
}

# ---- Checks (check itself is in checks.sh) ----

# Prints the closing line and ends the script with the verdict.
finish() {
    echo "$passes passed, $failures failed"
    ((failures == 0)) && exit 0
    exit 1
}

nonzero() { [[ $1 =~ ^[1-9][0-9]*$ ]]; }
zero() { [[ $1 == 0 ]]; }

# ---- The game ----

# launch_game DIR [VAR=VALUE...]: runs plimzo in DIR with the given environment and sets game_pid, without waiting for
# its window (a start that shows a box before its first turn). The game's standard error goes to the file game_errors
# names, when it names one, and otherwise stays the script's own: reopening /dev/stderr by name would truncate a log
# file the script's output goes to.
launch_game() {
    local dir=$1
    shift
    mkdir -p "$dir"
    (cd "$dir" && { [[ -z ${game_errors:-} ]] || exec 2>"$game_errors"; } && exec env "$@" "$plimzo") &
    game_pid=$!
}

# start_game DIR [VAR=VALUE...]: launch_game, then finds the game's window; sets game_pid and game_window.
start_game() {
    launch_game "$@"
    game_window=$(timeout 20 xdotool search --sync --all --pid "$game_pid" --name '^Plimzo$' | head -n1)
    [[ -n $game_window ]]
}

# await_shown_window: waits (bounded) until the game's window shows, as it does once a box before the first turn is
# dismissed, and sets game_window. xdotool gives up when a window goes away while it looks (the box): it looks again.
await_shown_window() { game_window= && retry 100 _game_window_shown; }
_game_window_shown() {
    game_window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Plimzo$' 2>/dev/null | head -n1)
    [[ -n $game_window ]]
}

# await_end PID: waits (bounded) for a process of ours to end, whatever its exit status, and keeps that status in
# end_status; kills it and fails if it does not end.
await_end() {
    local pid=$1 tries=100
    end_status=
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries - 1))
        if ((tries == 0)); then
            kill -KILL "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            return 1
        fi
        sleep 0.1
    done
    wait "$pid"
    end_status=$?
}

# await_exit PID: true when the process ends by itself, normally (status 0).
await_exit() { await_end "$1" && ((end_status == 0)); }

# await_failure PID: true when the process ends by itself with status 1, as a copy that does not play or a game whose
# window system failed does.
await_failure() { await_end "$1" && ((end_status == 1)); }

# Closes the window as the player would and waits for the program to end normally.
close_game() {
    wmctrl -i -c "$game_window"
    await_exit "$game_pid"
}

# Kills a game this script started, if it still runs, and waits for it. A pid already waited for may belong to
# another program by now, so only a child of this very shell is killed.
kill_ours() {
    [[ -n $1 && $(cut -d' ' -f4 "/proc/$1/stat" 2>/dev/null) == "$$" ]] || return 0
    kill -KILL "$1"
    wait "$1" 2>/dev/null
}

# The window's client size as "WxH".
window_size() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") &&
        [[ $geometry =~ WIDTH=([0-9]+).*HEIGHT=([0-9]+) ]] && echo "${BASH_REMATCH[1]}x${BASH_REMATCH[2]}"
}

# open_game DIR NAME [VAR=VALUE...]: the game in DIR as it is, its first frame drawn.
open_game() {
    local dir=$1 name=$2
    shift 2
    start_game "$dir" "$@" && shoot_until "$game_window" "$name" first_frame
}

# A turn is running once the start button greys out and the reels have been drawn over the dark grey.
spinning() {
    start_disabled "$1" && (($(count_colour "$1" $PICTURE2 $PICTURE2_GROUND) < $(area_of $PICTURE2)))
}
# spin NAME: a turn started and left spinning; the screenshot is NAME.
spin() {
    click_start "$game_window"
    shoot_until "$game_window" "$1" spinning
}

# A turn is over once the start button is enabled again and every stop/hold button is dark red.
turn_over() { start_enabled "$1" && all_buttons "$1" $DARK_RED; }

# play_turn NAME: a whole turn in the game's window, the start button clicked and the three reels stopped, awaited
# until it is over; the screenshots are NAME.spun and NAME.over.
play_turn() {
    local i
    click_start "$game_window"
    shoot_until "$game_window" "$1.spun" start_disabled || return 1
    for i in 0 1 2; do click_button "$game_window" "$i"; done
    patiently shoot_until "$game_window" "$1.over" turn_over
}

# check_turn_by_clicks NAME: a whole turn in the game's window by clicks, checked as it goes: the start button
# clicked, each reel stopped red by its button, the end awaited, and the lamps it lit as the sprite sheet draws them
# (yellow on the left, red on the right, lit ones leftmost); the screenshots are NAME.spun, NAME.stopI, NAME.rested.
check_turn_by_clicks() {
    local i rested=$SHOTS/$1.rested.png
    click_start "$game_window"
    check "a click on the start button starts a turn" shoot_until "$game_window" "$1.spun" start_disabled
    for i in 0 1 2; do
        click_button "$game_window" "$i"
        check "the click on button $i stops its reel: red" shoot_until "$game_window" "$1.stop$i" button_is "$i" $RED
    done
    check "once the reels rest the turn ends with every button dark red again" \
        patiently shoot_until "$game_window" "$1.rested" turn_over
    check "each of the six sockets shows a lamp from the sprite sheet" \
        eval '[[ $(lamps "$rested") != *-* ]]'
    check "the left group lights only yellow lamps, the right only red, lit ones leftmost" lamps_well_formed "$rested"
}

# game_of_30_coins NAME [VAR=VALUE...]: a game in $WORK/NAME from 30 coins and a record of 40, its first frame drawn,
# its standard error in $WORK/NAME.err.
game_of_30_coins() {
    local name=$1
    shift
    mkdir -p "$WORK/$name"
    write_save "$WORK/$name/Plimzo.dat" 30 40
    game_errors=$WORK/$name.err start_game "$WORK/$name" "$@" && shoot_until "$game_window" "$name" first_frame
}

# await_message_box: waits (bounded) for a message box titled Plimzo and sets message_box to it. It is found among the
# window manager's windows by title (SDL's own box, where the program's cannot be drawn, carries neither a class nor a
# pid), and told from the game's window, which may still be going away or whose X id it may take, by is_message_box.
await_message_box() { message_box= && retry 100 _message_box_shown; }
# dismiss_message_box NAME: waits for the message box as await_message_box does, takes its screenshot NAME and
# presses Return in it, as a player reading it would.
dismiss_message_box() {
    await_message_box && shoot "$message_box" "$1" && xdotool key --window "$message_box" Return
}
_message_box_shown() {
    local id _ title
    while read -r id _ _ title; do
        [[ $title == Plimzo ]] && is_message_box "$((id))" && { message_box=$((id)); return 0; }
    done < <(wmctrl -l)
    return 1
}
# True once no message box titled Plimzo is on the screen.
box_gone() { ! _message_box_shown; }
# await_help_box: waits (bounded) for F1's box, the only window titled help_box_title ("How to play Plimzo", or its
# translation for a player of another language), and sets help_box to it.
help_box_title="How to play Plimzo"
await_help_box() { help_box= && retry 100 help_box_shown; }
help_box_gone() { retry 100 _no_help_box; }
help_box_shown() {
    local id _ title
    while read -r id _ _ title; do
        [[ $title == "$help_box_title" ]] && { help_box=$((id)); return 0; }
    done < <(wmctrl -l 2>/dev/null)  # a window going away as it is listed is no box
    return 1
}
_no_help_box() { ! help_box_shown; }
# click_after_box NAME I: a click on stop/hold button I of the game's window once a box over it has gone, the window
# given the focus first and shot as NAME: SDL ignores a click that comes within a few milliseconds of the window's
# focus, which the window manager may give back only on the click itself.
click_after_box() {
    xdotool windowactivate --sync "$game_window" && shoot "$game_window" "$1" && click_button "$game_window" "$2"
}
# is_message_box ID: a box has the dialog type, and the game's window the normal one.
is_message_box() { [[ $(xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_NET_WM_WINDOW_TYPE_DIALOG* ]]; }

# click_at WINDOW X Y: a left click at that point of the window's client area.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Clicks as the player would, in the middle of a control: the start button, and stop/hold button I.
click_start() { click_at "$1" $(centre_of $START_BUTTON); }
click_button() { click_at "$1" $(centre_of ${STOP_BUTTONS[$2]}); }

# ---- Boxes: "X Y W H", as layout.sh gives them ----

centre_of() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }
area_of() { echo $(($3 * $4)); }
# One-pixel edges of a box.
top_edge() { echo "$1 $2 $3 1"; }
bottom_edge() { echo "$1 $(($2 + $4 - 1)) $3 1"; }
left_edge() { echo "$1 $2 1 $4"; }
right_edge() { echo "$(($1 + $3 - 1)) $2 1 $4"; }
# left_columns X Y W H N, right_columns X Y W H N: the N leftmost or rightmost columns of a box.
left_columns() { echo "$1 $2 $5 $4"; }
right_columns() { echo "$(($1 + $3 - $5)) $2 $5 $4"; }
# top_rows X Y W H N, rows_below X Y W H N: the N top rows of a box, and the rest of it under them.
top_rows() { echo "$1 $2 $3 $5"; }
rows_below() { echo "$1 $(($2 + $5)) $3 $(($4 - $5))"; }
# scaled X Y W H F: the box in a window enlarged F times.
scaled() { echo $(($1 * $5)) $(($2 * $5)) $(($3 * $5)) $(($4 * $5)); }
# spanning X1 Y1 W1 H1 X2 Y2 W2 H2: the smallest box holding both.
spanning() {
    local left=$(($1 < $5 ? $1 : $5)) top=$(($2 < $6 ? $2 : $6))
    local right=$(($1 + $3 > $5 + $7 ? $1 + $3 : $5 + $7)) bottom=$(($2 + $4 > $6 + $8 ? $2 + $4 : $6 + $8))
    echo "$left $top $((right - left)) $((bottom - top))"
}

# translation_of LANGUAGE MESSAGE: the message's translation in po/LANGUAGE.po, as gettext's own tools read it.
translation_of() {
    local whole
    whole="^$(printf '%s' "$2" | sed 's/[][\.*^$/]/\\&/g')\$"
    msggrep --msgid --regexp="$whole" "$here/../../po/$1.po" | msgexec sh -c '[ -z "$MSGEXEC_MSGID" ] || cat'
}

# ---- Screenshots and the questions asked of them (tests/e2e/shot_probe.cpp answers them) ----

# shoot WINDOW NAME: a screenshot of the window's client area into $SHOTS/NAME.png. Without a window id import would
# wait for a click on the screen, for ever, so a window that never appeared fails here instead.
shoot() { [[ -n $1 ]] && import -window "$1" "$SHOTS/$2.png"; }

# shoot_until WINDOW NAME CONDITION [ARGS...]: takes screenshots (bounded) until CONDITION $SHOTS/NAME.png ARGS...
# holds.
shoot_until() {
    local id=$1 name=$2 tries=${SHOOT_TRIES:-50}
    local condition=$3
    shift 3
    while :; do
        shoot "$id" "$name" && "$condition" "$SHOTS/$name.png" "$@" && return 0
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.1
    done
}

# Runs a shoot_until that may take a while, such as waiting out the end of a turn.
patiently() { SHOOT_TRIES=200 "$@"; }

# count_colour SHOT X Y W H R G B: how many pixels of the box have the colour.
count_colour() { "$helpers/shot_probe" count "$@"; }
# all_colour SHOT X Y W H R G B: true when every pixel of the box has the colour.
all_colour() { [[ $(count_colour "$@") == $(($4 * $5)) ]]; }
# ink_count SHOT REFERENCE X Y W H: how many pixels of the box are black in the shot but not in the reference: ink
# drawn on top of the art.
ink_count() { "$helpers/shot_probe" ink "$@"; }
# differences_in SHOT REFERENCE X Y W H: how many pixels of the box differ from the reference.
differences_in() { "$helpers/shot_probe" differ "$@"; }
# differences_outside SHOT REFERENCE BOX...: how many pixels outside all the boxes differ from the reference.
differences_outside() { "$helpers/shot_probe" differ-outside "$@"; }
# differences_between A B: how many pixels differ between two pictures of the same size.
differences_between() { "$helpers/shot_probe" differ "$@"; }
# mixed_blocks SHOT N: how many N x N blocks of the picture are not one colour throughout.
mixed_blocks() { "$helpers/shot_probe" mixed-blocks "$@"; }
# same_as SHOT X Y W H PICTURE PX PY: true when the box shows PICTURE's area at (PX, PY) exactly.
same_as() { "$helpers/shot_probe" same "$@"; }
# The size of a picture as "WxH".
size_of() { "$helpers/shot_probe" size "$1"; }

# ---- The save file ----

# write_save FILE SCORE RECORD: a save exactly as the program would have left it.
write_save() { "$helpers/save_line" "$2" "$3" >"$1"; }

# True when the file holds exactly the program's line for SCORE and RECORD, check value included.
save_exact() { [[ -f $1 ]] && cmp -s "$1" <("$helpers/save_line" "$2" "$3"); }

# One line of three signed values, each followed by a space, ending in CR LF.
save_line_ok() {
    [[ -f $1 && $(wc -l <"$1") -eq 1 ]] && LC_ALL=C grep -Eq $'^[ -][0-9]+ [ -][0-9]+ [ -][0-9]+ \r$' "$1"
}

# The save file as a person would check it: one line, the first two values the given SCORE and RECORD, then the
# check value, each value followed by a space, and the line ending in CR LF.
save_holds() {
    local file=$1 score record
    save_line_ok "$file" || return 1
    [[ $(tail -c 2 "$file" | od -An -c | tr -d ' ') == '\r\n' ]] || return 1
    read -r score record _ <"$file"
    [[ "$score $record" == "$2 $3" ]]
}

# True when a directory holds no temporary save file (Plimzo.dat.tmp- and six letters or digits), named or left over
# from an interrupted save.
no_leftover() {
    local found=("$1"/Plimzo.dat.tmp-*)
    [[ ! -e ${found[0]} && ! -L ${found[0]} ]]
}

# not_stored_said ERRORS FOLDER REASON: the game's standard error holds the one line that says the coins of the
# session could not be stored in FOLDER's Plimzo.dat, named by its whole path, and why.
not_stored_said() {
    grep -qxF "plimzo: the coins of this session could not be stored in \"$2/Plimzo.dat\": $3" "$1"
}

# not_kept_said ERRORS FOLDER REASON: the game's standard error holds the line said at start, that the coins of the
# session cannot be kept in FOLDER's Plimzo.dat, and why.
not_kept_said() {
    grep -qxF "plimzo: the coins of this session cannot be kept in \"$2/Plimzo.dat\": $3" "$1"
}
