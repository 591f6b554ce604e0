#!/usr/bin/env bash
# make_catalogues --only-from: a catalogue keeps the messages of the listed source files, a message any listed file
# uses among others included, and nothing else; a list that cannot be read stops the build instead of making an
# empty catalogue.
# Usage: make_catalogues_test.sh MAKE_CATALOGUES
set -u
make_catalogues=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$(realpath "$0")")/../e2e/checks.sh"

cat >"$work/ja.po" <<'PO'
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=1; plural=0;\n"

#: app/web/page.cpp
msgid "Play again"
msgstr "もう一度"

#: app/windows/usage.cpp
msgid "Usage: Plimzo"
msgstr "使い方: Plimzo"

#: app/linux/usage.cpp ui/speech/sentences.cpp
msgid "Spun."
msgstr "回しました。"
PO
printf '%s\n' app/web/page.cpp ui/speech/sentences.cpp >"$work/sources.txt"

"$make_catalogues" "$work/all.cpp" "$work/ja.po" || { echo "FAIL - make_catalogues without a list"; exit 1; }
"$make_catalogues" "$work/only.cpp" --only-from "$work/sources.txt" "$work/ja.po" ||
    { echo "FAIL - make_catalogues with a list"; exit 1; }
check "without a list every message is kept" grep -q 'std::array<Translation, 3>' "$work/all.cpp"
check "a listed file's message is kept" grep -q '"Play again"' "$work/only.cpp"
check "a message a listed file uses among others is kept" grep -q '"Spun."' "$work/only.cpp"
check "a message no listed file uses is left out" bash -c "! grep -q 'Usage' '$work/only.cpp'"
check "and the catalogue counts what it kept" grep -q 'std::array<Translation, 2>' "$work/only.cpp"
check "a list that cannot be read stops the build" \
    bash -c "! '$make_catalogues' '$work/none.cpp' --only-from '$work/missing.txt' '$work/ja.po' 2>/dev/null"
check "and makes no catalogue" test ! -e "$work/none.cpp"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
