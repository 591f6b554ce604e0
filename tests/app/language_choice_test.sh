#!/usr/bin/env bash
# The Linux program speaks the language the environment chooses, as gettext would: --help's first line under each
# environment, against that line's translation in po/ja.po (read with gettext's own tools) or the English.
# Usage: language_choice_test.sh PATH_TO_PLIMZO SOURCE_ROOT
set -u
plimzo=$1 root=$2
english=$(env -i "$plimzo" --help | head -n 1)
japanese=$(msggrep --msgid --fixed-strings --regexp="$english" "$root/po/ja.po" |
    msgexec sh -c '[ -z "$MSGEXEC_MSGID" ] || head -n 1')
passes=0 failures=0
for case in "ja LANGUAGE=ja:en LANG=en_US.UTF-8" "en LC_ALL=C" "ja LANG=ja_JP.UTF-8" \
    "en LC_MESSAGES=en_US.UTF-8 LANG=ja_JP.UTF-8" "en" "en LANGUAGE=ja LC_ALL=C"; do
    read -r language environment <<<"$case"
    [[ $language == ja ]] && expected=$japanese || expected=$english
    # shellcheck disable=SC2086  # the environment's assignments, one word each
    said=$(env -i $environment "$plimzo" --help | head -n 1)
    if [[ -n $expected && $said == "$expected" ]]; then
        echo "ok   - ${environment:-nothing set}: $said"; passes=$((passes + 1))
    else
        echo "FAIL - ${environment:-nothing set}: \"$said\", not \"$expected\""; failures=$((failures + 1))
    fi
done
echo "$passes passed, $failures failed"
((failures == 0))
