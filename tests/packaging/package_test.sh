#!/usr/bin/env bash
# Builds Plimzo's .deb twice, from two clones of HEAD in two folders, and checks it as a Debian maintainer would: the
# same bytes both times, lintian and hardening-check clean, every file where a desktop looks for it, both validators,
# and the packaged program itself: its command line, where terminal and launcher starts keep the save, its WM_CLASS;
# and the launcher's texts, the AppStream data's and a manual page in every language of po/.
# Usage: package_test.sh SOURCE_DIR. It builds what is committed there (tools/copy-sources): uncommitted changes are
# not in the copies.
set -u
source_dir=$(realpath "$1")
source "$source_dir/tests/e2e/checks.sh"
source "$source_dir/tests/e2e/display.sh"

work=$(mktemp -d -t package_test.XXXXXX)
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

# ---- Two builds from clean copies in folders of different names and depths: the same bytes ----

debs=()
for clone in "$work/one/plimzo" "$work/the/other/clone"; do
    "$source_dir/tools/copy-sources" "$source_dir" "$clone" || exit 1
    if ! deb=$("$clone/packaging/build-deb" "$clone/build/package" 2>"$clone.log" | tail -n1) || [[ ! -f $deb ]]; then
        cat "$clone.log"
        echo "FAIL - packaging/build-deb builds a .deb"
        exit 1
    fi
    debs+=("$deb")
done
deb=${debs[0]}
check "two builds from copies in different folders give the same .deb, byte for byte" cmp "${debs[0]}" "${debs[1]}"

# ---- What lintian and hardening-check say ----

# Informational tags would be allowed (none shows today: -E -I lists none); pedantic ones, warnings and errors fail.
lintian_says=$(lintian --pedantic --fail-on error,warning,pedantic "$deb" 2>&1)
lintian_status=$?
grep -v '^running with root privileges' <<<"$lintian_says"
check "lintian --pedantic finds no error, warning or pedantic issue" test "$lintian_status" -eq 0

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/games/plimzo
# Control flow protection is left out: Debian 12's C start files (Scrt1.o, crti.o) carry no IBT/SHSTK notes, so no
# program linked on Debian 12 has them; its own packages fail that line too. Everything else must pass.
check "hardening-check passes (PIE, stack protector, FORTIFY, RELRO, BIND_NOW)" \
    hardening-check --nocfprotection "$program"

# ---- The files, where Debian and the desktop look for them ----

id=io.plimzo.Plimzo
version=$(dpkg-deb -f "$deb" Version)
check "the package's version is the commit's, as tools/version says ($version)" \
    test "$version" = "$("$work/one/plimzo/tools/version")"
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries come from dpkg-shlibdeps; the text's glyphs are baked into the program, so no font is needed.
check "the package depends on libsdl2-2.0-0" grep -qw -- libsdl2-2.0-0 <<<"$depends"
# Loaded by SDL at run time, so dpkg-shlibdeps cannot see them: the Wayland window's title bar and its message boxes.
check "the package depends on a libdecor plugin, for the title bar on Wayland" \
    grep -qF -- 'libdecor-0-plugin-1-cairo | libdecor-0-plugin-1' <<<"$depends"
check "the package depends on libspeechd2, which the voice opens when the game first speaks" \
    grep -qF -- 'libspeechd2 (>= 0.7.1)' <<<"$depends"
check "the package recommends zenity, for the message boxes on Wayland" \
    test "$(dpkg-deb -f "$deb" Recommends)" = zenity
for unneeded in fontconfig fonts-ipafont-gothic libfreetype6; do
    check "the package does not depend on $unneeded" bash -c "! grep -qw -- '$unneeded' <<<'$depends'"
done
check "the program is in /usr/games" test -x "$program"
check "nothing is in /usr/bin" test ! -e "$root/usr/bin"
check "the program is stripped" bash -c "file -b '$program' | grep -q ', stripped'"
check "the man page is in section 6" bash -c "zcat '$root/usr/share/man/man6/plimzo.6.gz' | grep -q '^\.TH PLIMZO 6'"
check "the copyright file is machine-readable (DEP-5) and MIT" bash -c \
    "head -n1 '$root/usr/share/doc/plimzo/copyright' | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
     grep -qx 'License: MIT' '$root/usr/share/doc/plimzo/copyright'"
zcat "$root/usr/share/doc/plimzo/changelog.gz" >"$work/changelog"
check "the changelog's newest entry is the package's version" \
    test "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version"
check "--version prints the package's version" test "$("$program" --version)" = "plimzo $version"

for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    check "the $size px icon is a $size x $size PNG" \
        bash -c "identify -format '%m %wx%h' '$icon' | grep -qx 'PNG ${size}x${size}'"
done
# Stored without compression, the 256 px icon would take 196 kB; compressed, under 2 kB. (The small ones are mostly
# PNG headers whatever the compression.)
for size in 64 128 256; do
    check "the $size px icon is compressed (under a tenth of its raw size)" \
        test "$(stat -c %s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" -lt $((size * size * 3 / 10))
done
# Enlarged by whole numbers only: sampled back down, each big icon is exactly the one it was made from.
icons=$root/usr/share/icons/hicolor
for pair in 48:16 64:32 128:32 256:32; do
    big=${pair%:*} small=${pair#*:}
    check "the $big px icon is the $small px icon, every pixel an exact square" test \
        "$(convert "$icons/${big}x$big/apps/$id.png" -sample "${small}x$small" rgb:- | md5sum)" = \
        "$(convert "$icons/${small}x$small/apps/$id.png" rgb:- | md5sum)"
done
check "the 16 px icon is drawn for its size, not shrunk from the 32 px one" test \
    "$(convert "$icons/32x32/apps/$id.png" -sample 16x16 rgb:- | md5sum)" != \
    "$(convert "$icons/16x16/apps/$id.png" rgb:- | md5sum)"

desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
check "desktop-file-validate accepts the launcher" desktop-file-validate "$desktop"
check "appstreamcli accepts the AppStream data" appstreamcli validate --no-net --pedantic "$metainfo"
check "the AppStream data's newest release is the package's version" \
    test "$(grep -o -m 1 '<release version="[^"]*"' "$metainfo")" = "<release version=\"$version\""
check "the AppStream data says MIT" grep -q '<project_license>MIT</project_license>' "$metainfo"

# ---- Every language of po/: the launcher's and the AppStream data's texts, and a manual page ----

# rendered LANG: the language's page as man shows it in an 80-column terminal; groff's warnings to $work/LANG.troff.
# col reads characters as man writes them only in a UTF-8 locale, which a fresh system's shell does not have: in the C
# locale it writes each byte of a Japanese character as a \xNN escape.
rendered() {
    (
        export LC_ALL=C.UTF-8 MANWIDTH=80
        man -l "$root/usr/share/man/$1/man6/plimzo.6.gz" 2>"$work/$1.troff" | col -bx
    )
}
for po in "$source_dir"/po/*.po; do
    language=$(basename "$po" .po)
    for key in Name GenericName Comment Keywords; do
        check "the launcher has $key[$language]" grep -q "^$key\[$language\]=." "$desktop"
    done
    check "the AppStream summary is in $language" grep -q "<summary xml:lang=\"$language\">" "$metainfo"
    check "and each paragraph of its description" \
        test "$(grep -c "<p xml:lang=\"$language\">" "$metainfo")" = "$(grep -c '<p>' "$metainfo")"
    check "the manual page in $language is in /usr/share/man/$language/man6" \
        bash -c "zcat '$root/usr/share/man/$language/man6/plimzo.6.gz' | grep -q '^\.TH PLIMZO 6'"
    rendered "$language" >"$work/$language.page"
    check "man shows it without a warning from groff" test ! -s "$work/$language.troff"
    # groff breaks lines at spaces alone: without the page's own break points Japanese would run past the edge.
    check "within the terminal's 80 columns" test "$(LC_ALL=C.UTF-8 wc -L <"$work/$language.page")" -le 80
done
# The Japanese page says what the program says in Japanese: its headings, How to play, the options.
for line in 名前 遊び方 オプション "このヘルプを表示して終わります" "答えが明かされたときの払い戻し:"; do
    check "the Japanese page has \"$line\"" grep -q "$line" "$work/ja.page"
done

# ---- The command line: no window, no save ----

mkdir "$work/quiet"
cd "$work/quiet" || exit 1
# quiet NAME [VAR=VALUE...] [ARGUMENT...]: runs the program without a display (unless VAR names one); its outputs go
# to NAME.out and NAME.err, its status to NAME.status.
quiet() {
    local name=$1 environment=()
    shift
    while [[ $# -gt 0 && $1 == [A-Z]*=* ]]; do
        environment+=("$1")
        shift
    done
    env -u DISPLAY -u WAYLAND_DISPLAY "${environment[@]}" "$program" "$@" >"$name.out" 2>"$name.err"
    echo $? >"$name.status"
}
# said NAME STATUS LINES: the run ended with STATUS and wrote LINES lines to standard error.
said() { [[ $(cat "$1.status") == "$2" && $(wc -l <"$1.err") -eq $3 ]]; }

quiet help --help
quiet junk --bogus
quiet nodisplay
quiet stale DISPLAY=:4711  # a display left over from a session that has ended: no server answers there
usage_shown() { said help 0 0 && head -n1 help.out | grep -q '^Usage: plimzo'; }
pointed_to_help() { said junk 2 1 && grep -q "Try 'plimzo --help'" junk.err && [[ ! -s junk.out ]]; }
sent_to_desktop() { said "$1" 1 1 && grep -q 'desktop session' "$1.err"; }
check "--help exits 0 with the usage on standard output and nothing on standard error" usage_shown
check "an unknown argument exits 2 with one line on standard error that points to --help" pointed_to_help
check "without a display it exits 1 with one sentence saying to start it from a desktop session" sent_to_desktop nodisplay
check "with a DISPLAY where no server answers, the same sentence and nothing from SDL" sent_to_desktop stale
check "none of those touched a save" test ! -e Plimzo.dat
cd "$work" || exit 1

# ---- The packaged program on a display: terminal and launcher starts, WM_CLASS ----

start_display 1024x768 || exit 1

# play DIR [VAR=VALUE...] -- COMMAND...: starts the game in DIR with that environment, checks its WM_CLASS against the
# launcher's StartupWMClass, closes it as a player would and waits for it to end.
play() {
    local dir=$1 window class
    shift
    local environment=()
    while [[ $1 != -- ]]; do environment+=("$1"); shift; done
    shift
    mkdir -p "$dir"
    (cd "$dir" && exec env "${environment[@]}" "$@") &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --pid "$game_pid" --name '^Plimzo$' | head -n1)
    if [[ -z $window ]]; then
        kill -KILL "$game_pid" && wait "$game_pid"
        game_pid=
        return 1
    fi
    class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    check "WM_CLASS is the launcher's StartupWMClass, $id" \
        test "$(xprop -id "$window" WM_CLASS)" = "WM_CLASS(STRING) = \"$id\", \"$class\""
    wmctrl -i -c "$window"
    retry 200 eval '! kill -0 "$game_pid" 2>/dev/null'
    wait "$game_pid"
    local status=$?
    game_pid=
    return "$status"
}

home=$work/home
mkdir -p "$home"
check "a start from a terminal opens the window and ends normally" \
    play "$work/terminal" HOME="$home" XDG_DATA_HOME="$work/data" -- "$program"
check "a start from a terminal keeps the save in the current directory" test -s "$work/terminal/Plimzo.dat"
check "a start from a terminal leaves the launcher's folder alone" test ! -e "$work/data/plimzo"

# The launcher's own command, with /usr/games on the PATH as in a desktop session, and a save of 57 coins and a
# record of 300 (check value 12274) left in the home folder by an older version.
printf ' 57  300  12274 \r\n' >"$work/old.dat"
cp "$work/old.dat" "$home/Plimzo.dat"
read -ra launcher_command <<<"$(sed -n 's/^Exec=//p' "$desktop")"
check "a start through the launcher's Exec line opens the window and ends normally" \
    play "$work/elsewhere" PATH="$root/usr/games:$PATH" HOME="$home" XDG_DATA_HOME="$work/data" -- \
    "${launcher_command[@]}"
check "a launcher start keeps the save in \$XDG_DATA_HOME/plimzo, copied from the home folder" \
    cmp "$work/data/plimzo/Plimzo.dat" "$work/old.dat"
check "the home folder's old save stays where it was" cmp "$home/Plimzo.dat" "$work/old.dat"
check "a launcher start leaves nothing in the directory it was started from" \
    test -z "$(ls -A "$work/elsewhere")"

echo "$passes passed, $failures failed"
((failures == 0))
