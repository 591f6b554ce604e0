#!/bin/sh
# Writes SITE/sw.js, the page's service worker, for the files in SITE: every one of them but sw.js itself, each
# with its SHA-256, under a cache named by their hash together. tools/web runs it on each build.
# Usage: app/web/precache.sh SITE
set -eu
[ $# -eq 1 ] || { echo "usage: $0 SITE" >&2; exit 2; }
template=$(cd "$(dirname "$0")" && pwd)/service_worker.js
cd "$1"
files=""
for name in $(find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort); do
    files="$files${files:+,}\"$name\":\"$(sha256sum "$name" | cut -d' ' -f1)\""
done
build=$(printf '%s' "$files" | sha256sum | cut -c1-16)
sed -e "s|/\*FILES\*/{}|{$files}|" -e "s|/\*BUILD\*/|$build|" "$template" > sw.js.new
mv sw.js.new sw.js
