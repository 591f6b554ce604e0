#!/bin/sh
# Writes a launcher or an AppStream file with every language's translations of its texts, from its template and the
# catalogue's .po files, one language after another (msgfmt's way without a LINGUAS file: one language at a time,
# each run adding its own to what the last wrote). The AppStream rules are those Debian's appstream installs.
#
# Usage: translated_file.sh desktop|xml TEMPLATE OUT [LANG.po...]
set -eu
mode=$1 template=$2 out=$3
shift 3
# The steps keep the file's own name at their end: msgfmt finds a file's ITS rules by its name.
work=$(dirname "$out")/partial.$(basename "$out")
next=$(dirname "$out")/next.$(basename "$out")
cp "$template" "$work"
for po in "$@"; do
    msgfmt "--$mode" --template="$work" -l "$(basename "$po" .po)" -o "$next" "$po"
    mv "$next" "$work"
done
mv "$work" "$out"
