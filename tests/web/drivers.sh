#!/bin/sh
# Installs what the browser tests drive the engines with, only where it is missing: Debian's three engines, node and
# npm (the test list, which tools/test installs first; run alone, this installs it), and the npm drivers.
# Usage: tests/web/drivers.sh   (the pages' build runs it once before the tests that use them, which may run at the
#                                same time and must not each unpack node_modules over the other)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../tools/install-deps" test >&2

# npm records what it installed in node_modules/.package-lock.json; an older record than the lock means stale.
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
    [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    echo "web tests: npm ci" >&2
    # No install scripts: puppeteer-core has none it needs, and nothing here may fetch a browser.
    (cd "$here" && npm ci --no-audit --no-fund --ignore-scripts >&2)
fi
