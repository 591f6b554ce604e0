#!/bin/sh
# Writes the changelog and the AppStream data a build installs: the ones in the sources, and for a build that is not
# the release they name (a snapshot, tools/version) a newest entry and a newest release of its own on top (to
# AppStream a development release), so that the package's version, changelog and AppStream data all say the same.
#
# Usage: snapshot_entries.sh VERSION RELEASE EPOCH CHANGELOG METAINFO OUT_CHANGELOG OUT_METAINFO
set -eu
version=$1 release=$2 epoch=$3 changelog=$4 metainfo=$5 out_changelog=$6 out_metainfo=$7
if [ "$version" = "$release" ]; then
    cp "$changelog" "$out_changelog"
    cp "$metainfo" "$out_metainfo"
    exit 0
fi
maintainer=$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$changelog" | head -n 1)
{
    printf 'plimzo (%s) unstable; urgency=medium\n\n' "$version"
    printf '  * A snapshot of the sources after version %s, not a release.\n\n' "$release"
    printf ' -- %s  %s\n\n' "$maintainer" "$(LC_ALL=C date -u -R -d "@$epoch")"
    cat "$changelog"
} >"$out_changelog"
date=$(date -u -d "@$epoch" +%Y-%m-%d)
sed "s|^\( *\)<releases>|&\n\1  <release version=\"$version\" date=\"$date\" type=\"development\" />|" "$metainfo" \
    >"$out_metainfo"
