#!/bin/sh
# Builds the browser page and the bare page, then runs every browser test on them in Debian's Chromium, Firefox
# ESR and WebKit.
# Usage: pages_test.sh PATH_TO_PLIMZO LAYOUT_JSON E2E_HELPERS_DIR   (ctest passes the desktop build's own)
set -eu
[ $# -eq 3 ] || { echo "usage: $0 PATH_TO_PLIMZO LAYOUT_JSON E2E_HELPERS_DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$root/tools/web"
"$root/bench/web/build"
PLIMZO_DESKTOP=$1 PLIMZO_WEB_LAYOUT=$2 PLIMZO_E2E_HELPERS=$3 exec "$here/run"
