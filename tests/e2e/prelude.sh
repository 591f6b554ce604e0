# What every end-to-end script starts with: the program under test, the shared helpers, a scratch folder, the
# screenshot folder, and the background picture as a pixel table to compare screenshots with.
# Source it from the script with the script's own arguments: prelude.sh PATH_TO_PLIMZO
set -u
plimzo=$(realpath "$1")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/display.sh"
source "$here/shots.sh"
source "$here/form.sh"
source "$here/start_game.sh"

SHOTS=${E2E_SHOTS:-/tmp/e2e-shots}
WORK=$(mktemp -d)
mkdir -p "$SHOTS"
table "$here/../../assets/background.bmp" "$WORK/background.px"
# Every first frame shows the reel display's dark grey.
first_frame() { all_colour "$1" $REEL_INSIDE 64 64 64; }
