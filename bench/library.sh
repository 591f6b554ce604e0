# What bench/run and bench/windows/run share: statistics, processor time, and a game started spinning on the
# private display. Sourced after tests/e2e/library.sh (start_game, retry, await_exit) and after the caller has set
# WORK, xserver_pid and the functions say and die.

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'; }
# Nearest-rank percentile of the numbers on standard input.
percentile() {
    sort -g | awk -v p="$1" '{ v[NR] = $1 } END { if (!NR) { print "nan"; exit } i = int(p / 100 * NR); if (i < p / 100 * NR) i++; if (i < 1) i = 1; print v[i] }'
}
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
# The processor time a process has used so far, all its threads together, in milliseconds: the scheduler's own count
# to the microsecond where the kernel shows it (/proc/PID/task/*/sched), else user + system clock ticks
# (/proc/PID/stat fields 14 and 15), which come in hundredths of a second.
ticks_per_second=$(getconf CLK_TCK)
cpu_ms() {
    local stat
    if [[ -r /proc/$1/sched ]]; then
        awk '$1 == "se.sum_exec_runtime" { ms += $3 } END { printf "%.3f\n", ms }' /proc/"$1"/task/*/sched
        return
    fi
    stat=$(<"/proc/$1/stat") || return 1
    stat=${stat##*) }
    set -- $stat
    calc "%.3f" "(${12} + ${13}) * 1000 / $ticks_per_second"
}
now_ns() { date +%s%N; }

# The reel display's inside, as raw RGB, so two looks can be compared.
reel_pixels() { import -window "$1" -crop 111x63+17+41 rgb:- 2>/dev/null | md5sum; }
first_frame_shown() { [[ $(import -window "$1" -crop 1x1+60+70 -depth 8 txt:- 2>/dev/null) == *"(64,64,64)"* ]]; }
reels_moving() {
    local a b
    a=$(reel_pixels "$1")
    sleep 0.2
    b=$(reel_pixels "$1")
    [[ $a != "$b" ]]
}

# start_showing NAME PROGRAM [VAR=VALUE...]: starts PROGRAM like the game in a scratch directory and waits for its
# first frame.
start_showing() {
    local name=$1 program=$2
    shift 2
    kill -0 "$xserver_pid" 2>/dev/null || die "the private X server has gone away"
    plimzo=$program start_game "$WORK/$name" "$@" || die "$name: no window"
    retry 100 first_frame_shown "$game_window" || die "$name: the first frame never came"
}

# start_spinning NAME PROGRAM [VAR=VALUE...]: start_showing, then a click on the start button; the reels then spin
# until the process is ended.
start_spinning() {
    start_showing "$@"
    xdotool mousemove --window "$game_window" $((128 + 8)) $((8 + 8)) click 1
    sleep 0.3
    reels_moving "$game_window" || die "$1: a click on the start button did not start the reels"
}

stop_game() {
    kill -TERM "$game_pid" 2>/dev/null
    await_exit "$game_pid" >/dev/null || say "$1 did not end on SIGTERM"
    game_pid=
}
