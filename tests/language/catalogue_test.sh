#!/usr/bin/env bash
# The catalogue's files in step with the code: what tools/translations extracts now is po/plimzo.pot's messages, no
# more and no fewer; each po/LANG.po translates every one of them, none fuzzy, and msgfmt --check accepts it; and no
# sentence a voice reads (the context "spoken") holds a Han character, which Debian's voice (espeak-ng) reads as the
# words "Chinese letter": spoken Japanese is written in kana.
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

# spoken_without_han PO: the file's "spoken" translations, every form of each, hold no CJK ideograph, radical or
# ideographic mark (々〆〇). Named by their blocks: PCRE's \p{Han} takes in the punctuation kana share with kanji (。、).
spoken_without_han() {
    local spoken han
    local blocks='\x{2E80}-\x{2FDF}\x{3005}-\x{3007}\x{3021}-\x{3029}\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}'
    blocks+='\x{F900}-\x{FAFF}\x{20000}-\x{3134F}'
    spoken=$(msggrep --msgctxt --regexp='^spoken$' --no-wrap "$1" | grep -E '^msgstr(\[[0-9]+\])? "[^"]')
    [[ -n $spoken ]] || { echo "no spoken translation found"; return 1; }
    han=$(LC_ALL=C.UTF-8 grep -P "[$blocks]" <<<"$spoken") || return 0
    echo "$han"
    return 1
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
    check "$name: no spoken translation holds a Han character" spoken_without_han "$po"
done
echo "$passes passed, $failures failed"
((failures == 0))
