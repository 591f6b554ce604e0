# Sourced by the Windows tests: a Wine of their own that touches nothing outside its state folder.
#   enter_wine_world STATE_DIR   exports WINEPREFIX and the rest, preparing the prefix when it is missing; sets
#                                $wine (the wine64 loader) and $wineserver.
#   leave_wine_world             ends its programs and its server.

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

enter_wine_world() {
    state=$(mkdir -p "$1" && cd "$1" && pwd)
    # Wine writes Start-menu entries, icons and file associations into the real home unless told otherwise, and
    # leaves its server's folders in /tmp: everything goes into the state folder instead.
    export HOME="$state/home" TMPDIR="$state/tmp" XDG_DATA_HOME="$state/home/.local/share"
    export XDG_CONFIG_HOME="$state/home/.config" XDG_CACHE_HOME="$state/home/.cache"
    export WINEPREFIX="$state/prefix" WINEDEBUG=-all WINEARCH=win64
    # Wine names Windows' files on the Linux side in the locale's character set: without a UTF-8 locale (a fresh
    # Debian has none set) a folder named in Japanese cannot be made at all. C.UTF-8 comes with Debian's libc.
    export LC_ALL=C.UTF-8
    # No menu entries, and no offer to download Mono or Gecko, which the tests never need.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    mkdir -p "$HOME" "$TMPDIR"
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    (
        flock 8
        [ -f "$WINEPREFIX/system.reg" ] && exit 0
        cached=$prepared_root/prefix-$("$wine" --version | tr -c 'A-Za-z0-9.\n' '_')
        if [ ! -f "$cached/system.reg" ]; then
            # On a fresh machine every Wine world of a run finds the cache empty at once: one prepares it under the
            # cache's own lock, and the others wait for it rather than each wiping the other's half-made prefix.
            mkdir -p "$prepared_root"
            exec 9>"$prepared_root/prepare.lock"
            flock 9
            if [ ! -f "$cached/system.reg" ]; then
                echo "wine: preparing a Wine prefix in $cached (once per Wine version)" >&2
                rm -rf "$cached.new"
                WINEPREFIX="$cached.new" "$wine" wineboot --init >/dev/null 2>&1
                WINEPREFIX="$cached.new" "$wineserver" --wait
                mv -T "$cached.new" "$cached"
            fi
        fi
        rm -rf "$WINEPREFIX"
        cp -a "$cached" "$WINEPREFIX"
        # Wine links the user's Desktop, Documents and the like to the home of the script that prepared the prefix,
        # long gone by now; without a Desktop Wine's shell finds no desktop folder and cannot open a shortcut. Each
        # becomes a folder of the prefix's own.
        find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -type l -exec sh -c 'rm "$1" && mkdir "$1"' _ {} \;
    ) 8>"$state/prefix.lock"
}

# The cache of prepared prefixes sits outside the clone, beside the cross-built libraries, in the real home's cache.
prepared_root=${PLIMZO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/plimzo-windows}/wine

# Ends every Wine program of the world and its server, and waits until the server has written its last state, so
# that the state folder can go.
leave_wine_world() {
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w 2>/dev/null
}
