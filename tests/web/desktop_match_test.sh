#!/bin/bash
# The page's first frame against the desktop window's for the same save, in every engine: the desktop's frame is taken
# first, at scale 1 under its own Xvfb, then desktop_match.test.mjs compares the page's with it. Where the desktop
# window cannot be shown (no Xvfb or its tools) the test is skipped (77), which ctest reports, rather than passing
# without a comparison.
# Usage: desktop_match_test.sh PATH_TO_PLIMZO LAYOUT_JSON E2E_HELPERS_DIR   (ctest passes the desktop build's own)
set -u
(($# == 3)) || { echo "usage: $0 PATH_TO_PLIMZO LAYOUT_JSON E2E_HELPERS_DIR" >&2; exit 2; }
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Counters of different widths and a negative number, so that every digit the page draws is compared.
"$3/save_line" -1234 5678 >"$work/Plimzo.dat" || exit 1
bash "$here/desktop_first_frame.sh" "$1" "$3" "$work/Plimzo.dat" "$work/desktop-first.png" || exit
PLIMZO_WEB_LAYOUT=$2 PLIMZO_E2E_HELPERS=$3 PLIMZO_DESKTOP_SAVE=$work/Plimzo.dat \
    PLIMZO_DESKTOP_FIRST_FRAME=$work/desktop-first.png "$here/run" "$here/desktop_match.test.mjs"
