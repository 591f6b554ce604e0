#!/usr/bin/env bash
# The Windows installer under Wine, as a player would use it: a silent install for the player alone, the files in
# %LOCALAPPDATA%\Programs\Plimzo, the Start menu's shortcut, the entry in Apps & features; the shortcut starts the
# game, which keeps its save in %APPDATA%\Plimzo; the uninstaller removes the program and leaves the save. Nothing
# of it reaches the real home's menus.
# Usage: setup_e2e.sh PATH_TO_LINUX_PLIMZO HELPERS_DIR PLIMZO_EXE SETUP_EXE   (as windows_e2e.sh)
setup=$(realpath "$4")
source "$(dirname "$(realpath "$0")")/wine_script.sh"
begin_wine_script "$1" "$2" "$3"
touch "$WORK/started"
start_display 1024x768 || exit 1

# A Windows folder of this Wine as a Linux path.
unix_path() { "$wine" winepath -u "$1" 2>/dev/null; }
windows_variable() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Plimzo'
registered() { "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"; }

check "the setup installs silently and ends with status 0" "$wine" "$setup" /S
programs=$(unix_path "$(windows_variable LOCALAPPDATA)\\Programs\\Plimzo")
roaming=$(unix_path "$(windows_variable APPDATA)")
shortcut="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Plimzo.lnk"
for file in Plimzo.exe README.txt LICENSE.txt LICENSE-IPA-Font.txt Uninstall.exe; do
    check "it installs $file into %LOCALAPPDATA%\\Programs\\Plimzo" test -f "$programs/$file"
done
check "the installed program is the one built" cmp -s "$programs/Plimzo.exe" "$exe"
check "the Start menu has the shortcut" test -f "$(unix_path "$shortcut")"
check "Apps & features lists Plimzo" registered DisplayName Plimzo
check "with its version" registered DisplayVersion 1.0
check "and its uninstaller" registered UninstallString 'Uninstall.exe'

# The shortcut, as the Start menu opens it, from a folder that is neither the program's nor the save's.
mkdir -p "$WORK/elsewhere"
(cd "$WORK/elsewhere" && exec "$wine" start "$shortcut" 2>/dev/null)
game_window=$(timeout 30 xdotool search --sync --name '^Plimzo$' | head -n1)
check "the shortcut starts the game" test -n "$game_window"
check "its first frame arrives" shoot_until "$game_window" shortcut first_frame
wmctrl -i -c "$game_window"
save="$roaming/Plimzo/Plimzo.dat"
check "closed, it keeps its save in %APPDATA%\\Plimzo" retry 100 save_exact "$save" 20 0
check "and nowhere else" eval '[[ ! -e $WORK/elsewhere/Plimzo.dat && ! -e $programs/Plimzo.dat ]]'
retry 100 eval '! xdotool search --name "^Plimzo$" >/dev/null'

check "the uninstaller runs silently" "$wine" "$programs/Uninstall.exe" /S
# NSIS's uninstaller copies itself away and runs from there, so the folder goes a moment later.
check "it removes the program's folder" retry 200 eval '[[ ! -e $programs ]]'
check "and the shortcut" test ! -e "$(unix_path "$shortcut")"
check "and the entry in Apps & features" eval '! "$wine" reg query "$uninstall_key" >/dev/null 2>&1'
check "the save stays, as it was" save_exact "$save" 20 0

check "nothing reached the real home's menus or icons" \
    test -z "$(find "$real_home/.local/share/applications" "$real_home/.local/share/icons" "$real_home/.config/menus" \
        -newer "$WORK/started" 2>/dev/null)"
finish
