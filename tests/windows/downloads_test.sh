#!/usr/bin/env bash
# What a Windows player downloads: Plimzo.exe a 64-bit GUI program needing no DLL but Windows' own, with its icon,
# version and manifest; the zip holding exactly the program, its README in English and each language of po/ and the
# two licences; and all three the same
# bytes from two copies of the commit built in different folders (tools/windows in each).
# Usage: downloads_test.sh SOURCE_ROOT DOWNLOADS_DIR   (DOWNLOADS_DIR: the suite's build of the working tree)
set -u
root=$(realpath "$1")
downloads=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/../e2e/checks.sh"
for tool in x86_64-w64-mingw32-objdump x86_64-w64-mingw32-windres unzip; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d -t windows-downloads.XXXXXX)
trap 'rm -rf "$work"' EXIT
exe=$downloads/Plimzo.exe
zip=$(ls "$downloads"/Plimzo-*-win64.zip)

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
check "Plimzo.exe is a 64-bit Windows program" grep -q 'pei-x86-64' <<<"$headers"
check "for the GUI subsystem: no console window opens" grep -q 'Subsystem.*(Windows GUI)' <<<"$headers"
check "with no time stamp in its header" grep -q 'Time/Date.*1970' <<<"$headers"
# Windows' own libraries only: nothing that would have to lie beside the program.
system_dlls='^(ADVAPI32|GDI32|IMM32|KERNEL32|msvcrt|ole32|OLEAUT32|SHCORE|SHELL32|USER32|VERSION|WINMM|SETUPAPI|CFGMGR32)\.dll$'
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
check "it imports only Windows' own DLLs ($(echo $imports))" test -z "$(grep -viE "$system_dlls" <<<"$imports")"

resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc 2>/dev/null)
version=$("$root/tools/version")
for field in FileVersion ProductVersion; do
    check "its $field is the tree's version, $version" grep -qF "VALUE \"$field\", \"$version\"" <<<"$resources"
done
check "the zip's name carries it" test "$(basename "$zip")" = "Plimzo-$version-win64.zip"
check "and so does the setup's" test -f "$downloads/Plimzo-$version-setup.exe"
check "and its name" grep -q 'VALUE "ProductName", "Plimzo' <<<"$resources"
x86_64-w64-mingw32-objcopy -O binary --only-section=.rsrc "$exe" "$work/resources"
check "its manifest asks for per-monitor DPI awareness" grep -qa 'PerMonitorV2' "$work/resources"
check "and the UTF-8 code page" grep -qa '<activeCodePage[^>]*>UTF-8<' "$work/resources"
check "and the common controls 6" grep -qa 'Microsoft.Windows.Common-Controls' "$work/resources"
check "its icon holds four sizes (16, 32, 48 and 256 px)" test "$(grep -c '^[0-9]* 3 /\* RT_ICON \*/' <<<"$resources")" = 4

# README.txt in English, and README.LANG.txt in each language of po/.
readmes=README.txt
for po in "$root"/po/*.po; do readmes+=" README.$(basename "$po" .po).txt"; done
expected=$(tr ' ' '\n' <<<"LICENSE-IPA-Font.txt LICENSE.txt Plimzo.exe $readmes" | LC_ALL=C sort | tr '\n' ' ')
check "the zip holds exactly the program, its README in each language and the two licences" \
    test "$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')" = "$expected"
unzip -q -d "$work/unzipped" "$zip"
check "the zipped program is the one built" cmp -s "$work/unzipped/Plimzo.exe" "$exe"
for readme in $readmes; do
    check "$readme is written for Windows: CRLF line ends" grep -q $'\r$' "$work/unzipped/$readme"
    # Notepad's columns: no line wider than 78, a wide character taking two.
    check "and lines of at most 78 columns" \
        test "$(tr -d '\r' <"$work/unzipped/$readme" | LC_ALL=C.UTF-8 wc -L)" -le 78
done
# The Japanese README opens with the mark Notepad knows UTF-8 by, and says in Japanese what the English one says.
check "README.ja.txt is UTF-8 with its byte order mark" test "$(head -c 3 "$work/unzipped/README.ja.txt" | od -An -tx1)" = " ef bb bf"
check "and is the same README in Japanese, its title the catalogue's" \
    grep -q "^"$'\xef\xbb\xbf'"Plimzo $version Windows版"$'\r$' "$work/unzipped/README.ja.txt"
check "with as many sections as the English one" test "$(grep -c '^---*'$'\r$' "$work/unzipped/README.ja.txt")" = \
    "$(grep -c '^---*'$'\r$' "$work/unzipped/README.txt")"

# Two copies of the commit in different folders, each built whole by tools/windows.
for clone in one two-with-a-longer-name; do
    "$root/tools/copy-sources" "$root" "$work/$clone" || exit 1
    if ! PLIMZO_WINDOWS_BUILD="$work/$clone/build/windows-cmake" "$work/$clone/tools/windows" \
        >"$work/$clone.log" 2>&1; then
        tail -n 30 "$work/$clone.log"
        echo "tools/windows failed in the clone $clone"
        exit 1
    fi
done
for file in Plimzo.exe "$(basename "$zip")" "$(basename "$zip" -win64.zip)-setup.exe"; do
    check "$file is the same bytes from both copies" \
        cmp "$work/one/build/windows/$file" "$work/two-with-a-longer-name/build/windows/$file"
done
echo "$passes passed, $failures failed"
((failures == 0))
