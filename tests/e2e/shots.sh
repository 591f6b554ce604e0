# Screenshots of a window and the pixel checks the end-to-end scripts make on them, with pass/fail bookkeeping.
# Needs SHOTS (where the PNG files go) and WORK (scratch) set by the sourcing script.

failures=0
passes=0

check() {
    local what=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
        echo "ok   - $what"
    else
        failures=$((failures + 1))
        echo "FAIL - $what"
    fi
}

# Prints the closing line and exits with the verdict.
finish() {
    echo "$passes passed, $failures failed"
    ((failures == 0))
}

# Takes a screenshot of a window's client area into $SHOTS/NAME.png and its pixels, one "x y r g b" a line,
# into $WORK/NAME.px.
shoot() {
    local id=$1 name=$2
    import -window "$id" "$SHOTS/$name.png" && table "$SHOTS/$name.png" "$WORK/$name.px"
}

table() {
    convert "$1" -depth 8 txt:- |
        awk -F'[,:() ]+' 'NR > 1 { print $1, $2, $3, $4, $5 }' >"$2"
}

# How many pixels of the rectangle x y w h in a pixel table have the colour r g b.
count_colour() {
    local px=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v r="$r" -v g="$g" -v b="$b" '
        $1 >= x && $1 < x + w && $2 >= y && $2 < y + h && $3 == r && $4 == g && $5 == b { n++ }
        END { print n + 0 }' "$px"
}

# True when every pixel of the rectangle has the colour.
all_colour() {
    local n
    n=$(count_colour "$@")
    ((n == $4 * $5))
}

# How many pixels of the rectangle are black in the shot but not in the reference: ink drawn on top of the art.
ink_count() {
    local px=$1 reference=$2 x=$3 y=$4 w=$5 h=$6
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" '
        NR == FNR { ref[$1 "," $2] = $3 " " $4 " " $5; next }
        $1 >= x && $1 < x + w && $2 >= y && $2 < y + h && $3 == 0 && $4 == 0 && $5 == 0 &&
            ref[$1 "," $2] != "0 0 0" { n++ }
        END { print n + 0 }' "$reference" "$px"
}

# How many pixels of the rectangle differ from the reference picture.
differences_in() {
    local px=$1 reference=$2 x=$3 y=$4 w=$5 h=$6
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" '
        NR == FNR { ref[$1 "," $2] = $3 " " $4 " " $5; next }
        $1 >= x && $1 < x + w && $2 >= y && $2 < y + h && ref[$1 "," $2] != $3 " " $4 " " $5 { d++ }
        END { print d + 0 }' "$reference" "$px"
}

# How many pixels outside the given rectangles differ from the reference picture.
differences_outside() {
    local px=$1 reference=$2
    shift 2
    awk -v boxes="$*" '
        BEGIN { n = split(boxes, v, " "); for (i = 1; i <= n; i += 4) { bx[++k] = v[i]; by[k] = v[i+1]; bw[k] = v[i+2]; bh[k] = v[i+3] } }
        NR == FNR { ref[$1 "," $2] = $3 " " $4 " " $5; next }
        {
            for (i = 1; i <= k; i++) if ($1 >= bx[i] && $1 < bx[i] + bw[i] && $2 >= by[i] && $2 < by[i] + bh[i]) next
            if (ref[$1 "," $2] != $3 " " $4 " " $5) d++
        }
        END { print d + 0 }' "$reference" "$px"
}

# Polls (bounded) until a fresh screenshot satisfies the condition; the condition reads $WORK/NAME.px.
shoot_until() {
    local id=$1 name=$2 tries=${SHOOT_TRIES:-50}
    shift 2
    while :; do
        shoot "$id" "$name" && "$@" && return 0
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.1
    done
}

# How many scale x scale blocks of a pixel table are not one colour throughout.
mixed_blocks() {
    local px=$1 scale=$2
    awk -v s="$scale" '
        { key = int($1 / s) "," int($2 / s); colour = $3 " " $4 " " $5
          if (!(key in first)) first[key] = colour; else if (first[key] != colour && !(key in bad)) { bad[key]; n++ } }
        END { print n + 0 }' "$px"
}

# How many pixels differ between two pixel tables of the same size.
differences_between() {
    awk 'NR == FNR { ref[$1 "," $2] = $3 " " $4 " " $5; next } ref[$1 "," $2] != $3 " " $4 " " $5 { d++ }
         END { print d + 0 }' "$1" "$2"
}

# Runs a shoot_until that may take a while, such as waiting out the end of a turn.
patiently() { SHOOT_TRIES=200 "$@"; }

# The size of a PNG file as "WxH".
size_of() { identify -format '%wx%h' "$1"; }

# Waits (bounded) for a process of ours to end and prints its exit status; kills it and fails if it does not.
await_exit() {
    local pid=$1 tries=100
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
}

# The save file as a person would check it: one line, the first two values the given SCORE and RECORD,
# then the check value, each value followed by a space, and the line ending in CR LF.
save_holds() {
    local file=$1 score=$2 record=$3
    save_line_ok "$file" || return 1
    [[ $(tail -c 2 "$file" | od -An -c | tr -d ' ') == '\r\n' ]] || return 1
    [[ $(awk '{ print $1, $2 }' "$file") == "$score $record" ]]
}

# One line of three signed values, each followed by a space, ending in CR LF.
save_line_ok() {
    [[ -f $1 && $(wc -l <"$1") -eq 1 ]] && LC_ALL=C grep -Eq $'^[ -][0-9]+ [ -][0-9]+ [ -][0-9]+ \r$' "$1"
}

# The exact line the program stores for SCORE and RECORD: each value as a sign (space or '-'), its digits and a
# space, then the check value the same way, then CR LF. Bash's % keeps the dividend's sign, as the program's does.
save_line() {
    local score=$1 record=$2 value
    for value in "$score" "$record" $(((record % 97) * 131 + (score % 89) * 173 + 1234)); do
        if ((value < 0)); then printf -- '-%d ' $((-value)); else printf ' %d ' "$value"; fi
    done
    printf '\r\n'
}

# write_save FILE SCORE RECORD: a save as the program would have left it.
write_save() { save_line "$2" "$3" >"$1"; }

# True when the file holds exactly the program's line for SCORE and RECORD, check value included.
save_exact() { [[ -f $1 ]] && cmp -s "$1" <(save_line "$2" "$3"); }

# True when a directory holds no temporary save file, named or left over from an interrupted save.
no_leftover() { [[ ! -e $1/Plimzo.dat.tmp ]]; }
