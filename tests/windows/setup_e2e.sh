#!/usr/bin/env bash
# The Windows installer under Wine, as a player would use it: a silent install for the player alone, the files in
# %LOCALAPPDATA%\Programs\Plimzo, the Start menu's shortcut, the entry in Apps & features; the shortcut starts the
# game, which keeps its save in %APPDATA%\Plimzo; while the game runs, a silent upgrade and a silent uninstall fail
# and change nothing, as a player's Cancel does, and once it is closed (when asked, then Retry) both succeed; the
# uninstaller removes the program and leaves the save; on a Windows in Japanese both speak Japanese. Nothing of it
# reaches the real home's menus.
# Usage: setup_e2e.sh PATH_TO_LINUX_PLIMZO HELPERS_DIR PLIMZO_EXE SETUP_EXE   (as windows_e2e.sh)
setup=$(realpath "$4")
version=$(basename "$setup" | sed 's/^Plimzo-\(.*\)-setup\.exe$/\1/')  # the setup's name carries its version
source "$(dirname "$(realpath "$0")")/wine_script.sh"
begin_wine_script "$1" "$2" "$3"
touch "$WORK/started"
start_display 1024x768 || exit 1

# A Windows folder of this Wine as a Linux path.
unix_path() { "$wine" winepath -u "$1" 2>/dev/null; }
windows_variable() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Plimzo'
registered() { "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"; }
version_registered() {
    test "$("$wine" reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r' |
        awk '$1 == "DisplayVersion" { print $3 }')" = "$version"
}

check "the setup installs silently and ends with status 0" "$wine" "$setup" /S
programs=$(unix_path "$(windows_variable LOCALAPPDATA)\\Programs\\Plimzo")
roaming=$(unix_path "$(windows_variable APPDATA)")
shortcut="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Plimzo.lnk"
for file in Plimzo.exe README.txt README.ja.txt LICENSE.txt LICENSE-IPA-Font.txt Uninstall.exe; do
    check "it installs $file into %LOCALAPPDATA%\\Programs\\Plimzo" test -f "$programs/$file"
done
check "the installed program is the one built" cmp -s "$programs/Plimzo.exe" "$exe"
check "the Start menu has the shortcut" test -f "$(unix_path "$shortcut")"
check "Apps & features lists Plimzo" registered DisplayName Plimzo
check "with its version, $version" version_registered
check "and its uninstaller" registered UninstallString 'Uninstall.exe'

# The shortcut, as the Start menu opens it, from a folder that is neither the program's nor the save's.
mkdir -p "$WORK/elsewhere"
(cd "$WORK/elsewhere" && exec "$wine" start "$shortcut" 2>/dev/null)
game_window=$(timeout 30 xdotool search --sync --name '^Plimzo$' | head -n1)
check "the shortcut starts the game" test -n "$game_window"
check "its first frame arrives" shoot_until "$game_window" shortcut first_frame
# Wine's process for the program, which holds Plimzo.exe until it has ended.
shortcut_game=$(xdotool getwindowpid "$game_window")
wmctrl -i -c "$game_window"
save="$roaming/Plimzo/Plimzo.dat"
check "closed, it keeps its save in %APPDATA%\\Plimzo" retry 100 save_exact "$save" 20 0
check "and nowhere else" eval '[[ ! -e $WORK/elsewhere/Plimzo.dat && ! -e $programs/Plimzo.dat ]]'
retry 100 eval '! kill -0 "$shortcut_game" 2>/dev/null'

# ---- While the game runs, the setup and the uninstaller ask to close it; silently they fail and change nothing ----
# The installed program with the shortcut's flag, started as start_game starts a program: its pid is the game's.
installed_game=$WORK/installed-plimzo
printf '#!/bin/sh\nexec "%s" "%s" --from-launcher "$@"\n' "$wine" "$programs/Plimzo.exe" >"$installed_game"
chmod +x "$installed_game"
start_installed_game() {
    plimzo=$installed_game start_game "$WORK/elsewhere" || { echo "the installed game did not start"; exit 1; }
}
# An older version as installed: its README and its version in Apps & features.
install_older_version() {
    printf 'Plimzo 0.9 for Windows\r\n' >"$programs/README.txt"
    "$wine" reg add "$uninstall_key" /v DisplayVersion /d 0.9 /f >/dev/null 2>&1
}
upgraded() {
    test "$(head -n 1 "$programs/README.txt" | tr -d '\r')" = "Plimzo $version for Windows" && version_registered
}
# Everything the setup and the uninstaller may change, as text: each installed file's name, size, bytes and inode
# change time (a file written again with the same bytes changes the last), the shortcut likewise, and the entry in
# Apps & features.
installed_state() {
    (cd "$programs" && find . -printf '%p %y %s %C@\n' | sort && find . -type f -exec sha256sum {} + | sort)
    stat -c '%s %z' "$(unix_path "$shortcut")" 2>&1 && sha256sum <"$(unix_path "$shortcut")" 2>&1
    "$wine" reg query "$uninstall_key" 2>/dev/null | tr -d '\r'
}
unchanged() { [[ $(installed_state) == "$1" ]]; }
fails() { ! "$@"; }
# await_refusal PID: the program of ours ends by itself with a non-zero status.
await_refusal() { await_end "$1" && ((end_status != 0)); }
# await_titled TITLE [OTHER_THAN]: waits (bounded) for a window of exactly that title, other than the given one (a box
# just answered may linger a moment), and sets titled to it.
await_titled() { titled= && retry 100 _titled "$@"; }
_titled() {
    titled=$(xdotool search --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | tail -n1)
    [[ -n $titled ]]
}
# press WINDOW KEY: as a person would, the window activated and the key typed (Wine's dialogs act as a key goes down).
press() { [[ -n $1 ]] && xdotool windowactivate --sync "$1" key "$2"; }

install_older_version
start_installed_game
before=$(installed_state)
check "while the game runs, setup /S fails with a non-zero status" fails "$wine" "$setup" /S
check "and changes nothing: the files, the shortcut, the entry in Apps & features" unchanged "$before"
check "while the game runs, Uninstall.exe /S fails with a non-zero status" fails "$wine" "$programs/Uninstall.exe" /S
check "and changes nothing either" unchanged "$before"

# The uninstaller as a player starts it: Yes to its question, then Cancel to the running game.
"$wine" "$programs/Uninstall.exe" 2>/dev/null &
uninstaller=$!
check "the uninstaller asks whether to remove Plimzo" await_titled "Plimzo Uninstall"
press "$titled" Return
check "then asks to close the running game" await_titled "Plimzo Uninstall" "$titled"
shoot "$titled" uninstall-running
press "$titled" Escape
check "Cancel ends it with a non-zero status" await_refusal "$uninstaller"
check "and nothing changed" unchanged "$before"
check "the game plays on" kill -0 "$game_pid"
check "closed, it ends normally" close_game
check "then setup /S upgrades it and ends with status 0" "$wine" "$setup" /S
check "the README and the version in Apps & features are the new ones" upgraded
check "the installed program is still the one built" cmp -s "$programs/Plimzo.exe" "$exe"

# The setup as a player starts it, over an older version whose game runs: Install, the game closed when asked, Retry.
install_older_version
start_installed_game
"$wine" "$setup" 2>/dev/null &
installer=$!
check "the setup shows its folder page" await_titled "Plimzo Setup: Installation Folder"
shoot "$titled" setup
press "$titled" Return
check "Install asks to close the running game" await_titled "Plimzo Setup"
shoot "$titled" setup-running
check "closed as asked, the game ends normally" close_game
press "$titled" Return
check "Retry installs: the setup completes" await_titled "Plimzo Setup: Completed"
press "$titled" Return
check "and ends with status 0 once closed" await_exit "$installer"
check "the README and the version in Apps & features are the new ones" upgraded

# ---- A Windows in Japanese: the setup and the uninstaller speak it (NSIS's table, the catalogue's sentences) ----
speak_japanese || { echo "cannot make a Windows in Japanese"; exit 1; }
in_japanese() { env "${japanese[@]}" "$@"; }
before=$(installed_state)
in_japanese "$wine" "$programs/Uninstall.exe" 2>/dev/null &
uninstaller=$!
check "in Japanese, the uninstaller asks in a box of its Japanese caption" await_titled "Plimzo アンインストール"
shoot "$titled" uninstall-ja
# No: いいえ(N).
press "$titled" n
check "No ends it with a non-zero status" await_refusal "$uninstaller"
check "and nothing changed" unchanged "$before"
in_japanese "$wine" "$setup" 2>/dev/null &
installer=$!
check "in Japanese, the setup shows its folder page under NSIS's Japanese caption" \
    await_titled "Plimzo セットアップ:インストール フォルダ"
shoot "$titled" setup-ja
press "$titled" Escape
check "Cancel ends it with a non-zero status" await_refusal "$installer"
check "and nothing changed" unchanged "$before"

check "the uninstaller runs silently" "$wine" "$programs/Uninstall.exe" /S
# Its own file goes a moment later: a copy of it in %TEMP% removes it, and the folder, once it has ended.
check "it removes the program's folder" retry 200 eval '[[ ! -e $programs ]]'
check "and the shortcut" test ! -e "$(unix_path "$shortcut")"
check "and the entry in Apps & features" eval '! "$wine" reg query "$uninstall_key" >/dev/null 2>&1'
check "the save stays, as it was" save_exact "$save" 20 0

check "nothing reached the real home's menus or icons" \
    test -z "$(find "$real_home/.local/share/applications" "$real_home/.local/share/icons" "$real_home/.config/menus" \
        -newer "$WORK/started" 2>/dev/null)"
finish
