#!/usr/bin/env bash
# The catalogue's files in step with the code: what tools/translations extracts now is po/plimzo.pot's messages, no
# more and no fewer; each po/LANG.po translates every one of them, none fuzzy, and msgfmt --check accepts it.
# Usage: catalogue_test.sh SOURCE_ROOT
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passes=0 failures=0
check() {
    local what=$1; shift
    if output=$("$@" 2>&1); then
        echo "ok   - $what"; passes=$((passes + 1))
    else
        echo "FAIL - $what"; echo "$output" | sed 's/^/    /'; failures=$((failures + 1))
    fi
}

"$root/tools/translations" pot "$work/fresh.pot" || exit 1
check "po/plimzo.pot holds every message the code marks (tools/translations update)" \
    msgcmp --use-untranslated "$root/po/plimzo.pot" "$work/fresh.pot"
check "po/plimzo.pot holds no message the code no longer marks (tools/translations update)" \
    msgcmp --use-untranslated "$work/fresh.pot" "$root/po/plimzo.pot"
for po in "$root"/po/*.po; do
    name=po/$(basename "$po")
    check "$name: msgfmt --check accepts it" msgfmt --check --output-file=/dev/null "$po"
    check "$name: every message is translated" msgcmp "$po" "$root/po/plimzo.pot"
    check "$name: no translation is fuzzy" test -z "$(msgattrib --only-fuzzy --no-obsolete "$po")"
done
echo "$passes passed, $failures failed"
((failures == 0))
