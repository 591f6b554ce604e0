#!/bin/sh
# Makes the two Windows downloads from the staged files: the zip and the NSIS setup (with the uninstaller, made first
# into the stage), the same bytes from the same files. Every file time is SOURCE_DATE_EPOCH (the last commit's, from
# tools/windows), the zip keeps no extra attributes and lists the files in a fixed order, and zip's DOS times are read
# in UTC.
#
# Usage: make_downloads.sh STAGE VERSION FOUR_PART_VERSION ZIP SETUP INSTALLER.nsi UNINSTALLER.nsi LANGUAGES.nsh
# (LANGUAGES.nsh: the languages and sentences of both, from make_windows_texts)
set -eu
stage=$1 version=$2 four_part=$3 zip_file=$4 setup=$5 script=$6 uninstaller_script=$7 languages=$8
epoch=${SOURCE_DATE_EPOCH:-0}
export TZ=UTC
nsis() {  # OUTFILE SCRIPT
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFOUR_PART_VERSION="$four_part" -DSTAGE="$stage" \
        -DLANGUAGES="$languages" -DOUTFILE="$1" "$2" >/dev/null
}

rm -f "$stage/Uninstall.exe"
nsis "$stage/Uninstall.exe" "$uninstaller_script"
# The zip keeps each file's mode, which the builder's umask would otherwise decide.
find "$stage" -type f -exec chmod 0644 {} +
find "$stage" -exec touch -h -d "@$epoch" {} +

rm -f "$zip_file"
# The READMEs in every language, README.txt (English) first, the others by name.
(cd "$stage" && zip -X -D -q -9 "$zip_file" Plimzo.exe README.txt $(LC_ALL=C ls README.*.txt) LICENSE.txt \
    LICENSE-IPA-Font.txt)

rm -f "$setup"
nsis "$setup" "$script"
