#!/bin/sh
# Runs every browser test on the pages build_pages.sh built, in Debian's Chromium, Firefox ESR and WebKit, but the
# comparison with the desktop window, a test of its own (desktop_match_test.sh) that is skipped where that window
# cannot be shown.
# Usage: pages_test.sh LAYOUT_JSON E2E_HELPERS_DIR   (ctest passes the desktop build's own)
set -eu
[ $# -eq 2 ] || { echo "usage: $0 LAYOUT_JSON E2E_HELPERS_DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
layout=$1 helpers=$2
set --
for file in "$here"/*.test.mjs; do
    [ "$file" = "$here/desktop_match.test.mjs" ] || set -- "$@" "$file"
done
PLIMZO_WEB_LAYOUT=$layout PLIMZO_E2E_HELPERS=$helpers exec "$here/run" "$@"
