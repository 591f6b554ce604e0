#!/usr/bin/env bash
# The cheap parts of a release (the source tarball, the .deb and the page) built twice by tools/release --check from a
# clone of HEAD, the second time in another folder, at another time (faketime), in another time zone and locale, with
# another umask, HOME, PATH and number of cores: every file the same bytes. The whole set, Windows included and the
# file order varied too, is `tools/release --check`, run before a release (README, "Releasing").
# Usage: reproducible_test.sh SOURCE_DIR. Like the packaging test, it builds what is committed.
set -u
source_dir=$(realpath "$1")
source "$source_dir/tests/e2e/checks.sh"
log=$(mktemp -t reproducible_test.XXXXXX)
trap 'rm -f "$log"' EXIT

# The file order (disorderfs, a FUSE file system), the kernel's name and the host name are left to the full check:
# a root without /dev/fuse (a chroot, a container) cannot mount disorderfs.
if "$source_dir/tools/release" --check --only source,deb,page --vary -fileordering,-kernel,-domain_host >"$log" 2>&1
then
    reproduced=yes
else
    reproduced=no
    tail -n 80 "$log"
fi
check "two builds of the tarball, the .deb and the page under varied conditions are the same bytes" \
    test $reproduced = yes
check "reprotest built both and compared them" grep -qE '^(Reproduction successful|Reproducible)' "$log"
echo "$passes passed, $failures failed"
((failures == 0))
