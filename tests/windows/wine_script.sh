# What every Windows end-to-end script starts with: the e2e library (tests/e2e/library.sh), and a Wine world of the
# script's own in its scratch folder, ended with the script. Source it, then call
#     begin_wine_script PATH_TO_LINUX_PLIMZO HELPERS_DIR PLIMZO_EXE
# which does begin_script's work with the first two, sets exe to the third, and real_home to the home Wine is kept
# out of. Skips (77) where wine64 is not installed. speak_japanese then makes the world a Windows in Japanese.
windows_tests=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$windows_tests/../e2e/library.sh"
source "$windows_tests/wine_world.sh"

begin_wine_script() {
    exe=$(realpath "$3")
    begin_script "$1" "$2"
    [[ -x $wine ]] || { echo "skipped: wine64 is not installed"; exit 77; }
    real_home=$HOME
    enter_wine_world "$WORK/wine"
    at_exit leave_wine_world
}

# speak_japanese: sets the array japanese to the environment of a Windows user whose display language is Japanese,
# which Wine takes from the Linux locale: that locale must exist, and is made in the state folder where the system
# lacks it (localedef, from Debian's locales). A Japanese Windows has Japanese fonts, which its boxes fall back to for
# the characters Tahoma lacks: this Wine gets Debian's IPA Gothic in their place.
speak_japanese() {
    japanese=(LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8)
    if [[ $(LC_ALL=ja_JP.UTF-8 locale charmap 2>/dev/null) != UTF-8 ]]; then
        mkdir -p "$state/locale"
        localedef -i ja_JP -f UTF-8 "$state/locale/ja_JP.UTF-8" || return 1
        japanese+=(LOCPATH="$state/locale")
    fi
    local face
    for face in "MS UI Gothic" "MS Gothic"; do
        "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d IPAGothic /f >/dev/null 2>&1 || return 1
    done
}
