#!/bin/sh
# Makes the two Windows downloads from the staged files: the zip and the NSIS setup, the same bytes from the same
# files. Every file time is SOURCE_DATE_EPOCH (the last commit's, from tools/windows), the zip keeps no extra
# attributes and lists the files in a fixed order, and zip's DOS times are read in UTC.
#
# Usage: make_downloads.sh STAGE VERSION FOUR_PART_VERSION ZIP SETUP INSTALLER.nsi
set -eu
stage=$1 version=$2 four_part=$3 zip_file=$4 setup=$5 script=$6
epoch=${SOURCE_DATE_EPOCH:-0}
export TZ=UTC
find "$stage" -exec touch -h -d "@$epoch" {} +

rm -f "$zip_file"
(cd "$stage" && zip -X -D -q -9 "$zip_file" Plimzo.exe README.txt LICENSE.txt LICENSE-IPA-Font.txt)

rm -f "$setup"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFOUR_PART_VERSION="$four_part" -DSTAGE="$stage" \
    -DOUTFILE="$setup" "$script" >/dev/null
