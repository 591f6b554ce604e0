# Which installed Debian packages came from outside the archives apt knows; sourced by tools/install-deps and the
# dependency test. A package from another source (a newer node from its vendor's archive, say) is not what Plimzo is
# tested with, and may stand in for another package (that node Provides npm). Such a package has a version newer
# than every one the archives offer; an installed version the archives no longer offer but older than theirs is
# merely out of date, and still Debian's.

# from_elsewhere PACKAGE...: prints "PACKAGE INSTALLED NEWEST-IN-THE-ARCHIVES" for each such package among them.
# Says nothing about a package no archive offers at all (before the first apt-get update, for one).
from_elsewhere() {
    LC_ALL=C apt-cache policy "$@" 2>/dev/null | awk '
        function done_with() { if (name != "" && now != "" && !now_in_archive && newest != "") print name, now, newest }
        /^[^ ]/ { done_with(); name = $1; sub(/:$/, "", name); now = ""; newest = ""; now_in_archive = 0; next }
        /^ \*\*\* / { version = now = $2; next }
        /^     [^ ]/ { version = $1; next }
        /^        [0-9]+ / && $2 != "/var/lib/dpkg/status" {
            if (version == now) now_in_archive = 1
            if (newest == "") newest = version   # the table lists the newest version first
        }
        END { done_with() }' |
        while read -r name now newest; do
            if dpkg --compare-versions "$now" gt "$newest"; then echo "$name $now $newest"; fi
        done
}
