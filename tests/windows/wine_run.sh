#!/bin/sh
# Runs a Windows program under Debian's wine64 in a Wine world of the build tree's own: the Windows build's test
# emulator (CMAKE_CROSSCOMPILING_EMULATOR) and the end-to-end scripts' way of starting Wine.
#
# Usage: wine_run.sh STATE_DIR PROGRAM [ARGUMENT]...
#   STATE_DIR holds the Wine prefix, a home, and the scratch Wine and the programs use; the prefix is copied from a
#   prepared one cached outside the clone, per Wine version (${XDG_CACHE_HOME:-$HOME/.cache}/plimzo-windows), made
#   the first time with wineboot (about half a minute). PROGRAM may be a Windows program Wine ships (cmd, taskkill).
set -eu
state=$1
shift
. "$(dirname "$0")/wine_world.sh"
enter_wine_world "$state"
exec "$wine" "$@"
