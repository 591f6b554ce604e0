#!/usr/bin/env bash
# Installs Plimzo into a scratch prefix and builds its .deb: the files land where a desktop looks for them, both
# validators accept the launcher and the AppStream data, and the packaged program starts from any directory.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$(realpath "$1")
source_dir=$(realpath "$2")
source "$source_dir/tests/e2e/display.sh"

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

work=$(mktemp -d)
trap 'stop_display; rm -rf "$work"' EXIT
id=io.plimzo.Plimzo

# cmake --install into a staging root.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
stage="$work/stage/usr"
check "the program is installed" test -x "$stage/bin/plimzo"
check "the launcher is installed" test -f "$stage/share/applications/$id.desktop"
check "the AppStream data is installed" test -f "$stage/share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
    icon="$stage/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "the ${size} px icon is a ${size} x ${size} PNG" \
        bash -c "identify -format '%m %wx%h' '$icon' | grep -qx 'PNG ${size}x${size}'"
done
# Enlarged pixel for pixel: the 256 px icon shrunk back to 32 px by sampling is the 32 px icon exactly.
check "the large icons are exact enlargements" bash -c \
    "[ \"\$(convert '$stage/share/icons/hicolor/256x256/apps/$id.png' -sample 32x32 rgb:- | md5sum)\" = \
       \"\$(convert '$stage/share/icons/hicolor/32x32/apps/$id.png' rgb:- | md5sum)\" ]"
check "desktop-file-validate accepts the launcher" desktop-file-validate "$stage/share/applications/$id.desktop"
check "appstreamcli accepts the AppStream data" \
    appstreamcli validate --no-net --pedantic "$stage/share/metainfo/$id.metainfo.xml"

# The .deb, with the runtime packages it needs.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null 2>&1)
deb=$(ls "$work"/deb/*.deb 2>/dev/null | head -n1)
check "cpack builds a .deb" test -n "$deb"
if [[ -n $deb ]]; then
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 fonts-ipafont-gothic; do
        check "the package depends on $needed" grep -q "$needed" <<<"$depends"
    done
    dpkg-deb -x "$deb" "$work/root"
    check "the package holds the program" test -x "$work/root/usr/bin/plimzo"

    # The packaged program runs from a directory that has nothing of the project in it.
    start_display 1024x768 || exit 1
    mkdir "$work/elsewhere"
    (cd "$work/elsewhere" && exec "$work/root/usr/bin/plimzo") &
    pid=$!
    window=$(timeout 20 xdotool search --sync --pid "$pid" --name '^Plimzo$' | head -n1)
    check "the packaged program opens its window from any directory" test -n "$window"
    [[ -n $window ]] && wmctrl -i -c "$window"
    timeout 20 tail --pid="$pid" -f /dev/null
    check "it keeps its save in the directory it was started from" \
        bash -c "awk '{ exit !(\$1 == 20 && \$2 == 0) }' '$work/elsewhere/Plimzo.dat'"
fi

echo "$failures failed"
exit $((failures > 0))
