#!/usr/bin/env bash
# What tools/version calls a tree, in a scratch repository holding the files it reads: the release only for the tagged
# commit as committed; a snapshot named for its commit's date and hash otherwise, ".dirty" for changes to tracked
# files; the same from a tarball git archive made (the stamp), and "+unknown" for files that neither git nor git
# archive saw. Every build and download takes its version from here, and the release tests compare theirs with it.
# Usage: version_test.sh SOURCE_DIR
set -u
source_dir=$(realpath "$1")
source "$source_dir/tests/e2e/checks.sh"
work=$(mktemp -d -t version_test.XXXXXX)
trap 'rm -rf "$work"' EXIT

repo=$work/repo
mkdir -p "$repo/tools" "$repo/cmake"
cp "$source_dir/tools/version" "$repo/tools/"
cp "$source_dir/.gitattributes" "$repo/"
# The stamp as committed: what git archive fills in. Sources that came as a tarball hold it filled in already, so the
# scratch repository writes it out, and the sources' own is checked to be it, or git archive's filling of it.
stamp='$Format:%ct %h %(describe:tags,match=v[0-9]*)$'
echo "$stamp" >"$repo/cmake/version-stamp"
own_stamp=$(cat "$source_dir/cmake/version-stamp")
check "the sources' stamp is git archive's to fill in, or filled in by it" \
    bash -c '[[ $1 == "$2" || $1 =~ ^[0-9]+\ [0-9a-f]+\ ?[^ ]*$ ]]' _ "$own_stamp" "$stamp"
printf 'project(Plimzo VERSION 2.3 LANGUAGES CXX)\n' >"$repo/CMakeLists.txt"
echo one >"$repo/notes.txt"
# Commits at fixed times, so that the dates in the versions are known: 2026-12-13 22:00 and 2027-01-02, UTC. The date
# is UTC's wherever the builder is: in Tokyo the first is already the 14th.
export TZ=Asia/Tokyo
commit() {  # EPOCH MESSAGE
    GIT_AUTHOR_DATE="@$1 +0900" GIT_COMMITTER_DATE="@$1 +0900" git -C "$repo" commit -q -am "$2"
}
git -C "$repo" init -q
git -C "$repo" config user.name Tester
git -C "$repo" config user.email tester@plimzo.invalid
git -C "$repo" add .
commit 1797199200 first
first=$(git -C "$repo" rev-parse --short HEAD)

version() { "$1/tools/version" "${@:2}"; }
# unpacked NAME TREE-ISH: a tarball git archive made of it, unpacked, with no git around it.
unpacked() {
    mkdir -p "$work/$1"
    git -C "$repo" archive "$2" | tar -x -m -C "$work/$1"
    echo "$work/$1"
}

check "an untagged commit is a snapshot of its date and hash" test "$(version "$repo")" = "2.3+git20261213.$first"
check "its epoch is the commit's time" test "$(version "$repo" --epoch)" = 1797199200
check "its tarball says the same, without git" test "$(version "$(unpacked untagged HEAD)")" = "2.3+git20261213.$first"
check "and gives the same epoch" test "$(version "$work/untagged" --epoch)" = 1797199200

git -C "$repo" tag v2.3
check "the commit tagged v and the project's version is the release" test "$(version "$repo")" = 2.3
check "and so is its tarball" test "$(version "$(unpacked tagged v2.3)")" = 2.3

echo changed >"$repo/notes.txt"
check "a change to a tracked file makes it a dirty snapshot" test "$(version "$repo")" = "2.3+git20261213.$first.dirty"
git -C "$repo" checkout -q notes.txt
echo new >"$repo/untracked.txt"
check "a file git does not track changes nothing" test "$(version "$repo")" = 2.3
rm "$repo/untracked.txt"

echo two >"$repo/notes.txt"
commit 1798848000 second
second=$(git -C "$repo" rev-parse --short HEAD)
check "the commit after the release is a snapshot again" test "$(version "$repo")" = "2.3+git20270102.$second"
git -C "$repo" tag v2.2.1
check "a tag of another version does not make it the release" test "$(version "$repo")" = "2.3+git20270102.$second"
check "nor does it in its tarball" test "$(version "$(unpacked other-tag HEAD)")" = "2.3+git20270102.$second"

printf '1798848000 %s dirty\n' "$second" >"$work/other-tag/cmake/version-stamp"
check "a tarball of uncommitted changes (its stamp says dirty) is a dirty snapshot" \
    test "$(version "$work/other-tag")" = "2.3+git20270102.$second.dirty"

mkdir "$work/copied"
cp -r "$repo/tools" "$repo/cmake" "$repo/CMakeLists.txt" "$work/copied/"
check "files that no git archive stamped are a snapshot of no known commit" test "$(version "$work/copied")" = 2.3+unknown

echo "$passes passed, $failures failed"
((failures == 0))
