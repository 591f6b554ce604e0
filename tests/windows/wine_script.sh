# What every Windows end-to-end script starts with: the e2e library (tests/e2e/library.sh), and a Wine world of the
# script's own in its scratch folder, ended with the script. Source it, then call
#     begin_wine_script PATH_TO_LINUX_PLIMZO HELPERS_DIR PLIMZO_EXE
# which does begin_script's work with the first two, sets exe to the third, and real_home to the home Wine is kept
# out of. Skips (77) where wine64 is not installed.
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
