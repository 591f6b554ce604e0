# Shared by tools/web-libs and tools/windows-libs: builds libraries from Debian's source packages into a per-user
# cache, one prefix per library and Debian version. Sourced, not run.
#
# The caller sets `cache` (the cache root) and `tool` (its name, for messages), and defines configure_library, which
# runs its platform's CMake configure step with the arguments it is given. Then:
#   take_cache_lock                       one run at a time per cache; clears what killed runs left
#   install_list LIST                     installs what tools/packages.sh's LIST holds that is missing
#   refresh_source_index                  reads Debian's source index into the cache (at most once a day)
#   build_library NAME SOURCE ARGS...     builds and installs source package SOURCE, sets `prefix`
#   source_version SOURCE, prefix_of NAME VERSION
#
# The cache lives outside the clone so every clone and branch shares one build, and a library's prefix is named
# after its Debian source version: a new Debian revision builds a new prefix, an unchanged one rebuilds nothing.
# A prefix appears only by one rename after a whole successful install, so a killed run leaves no prefix that looks
# finished.

apt_dir=$cache/apt

say() { echo "$tool: $*" >&2; }
die() { say "$*"; exit 1; }

# The compilers and what unpacking a Debian source package needs come from the platform's list in tools/packages.sh.
install_list() { "$(dirname "$0")/install-deps" "$1" >&2; }

take_cache_lock() {
    mkdir -p "$cache"
    # Under the lock every scratch directory is a killed run's leftover.
    exec 9>"$cache/lock"
    if ! flock -n 9; then
        say "another run holds $cache/lock; waiting"
        flock 9
    fi
    rm -rf "$cache"/tmp.*
}

# apt with a private list of source archives and a private index, so the system's apt setup stays untouched.
private_apt() {
    apt_tool=$1
    shift
    set -- -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" \
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" "$@"
    # As root apt downloads as the _apt user, who cannot write into root's home: keep root there.
    [ "$(id -u)" -ne 0 ] || set -- -o APT::Sandbox::User=root "$@"
    "$apt_tool" "$@"
}

# The deb-src twin of the system's Debian archive entries (same mirror, suites and key), refreshed when missing
# or a day old; machines without a deb822 entry get Debian's own archive.
refresh_source_index() {
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    system=/etc/apt/sources.list.d/debian.sources
    if [ -f "$system" ]; then
        sed 's/^Types:.*/Types: deb-src/' "$system"
    else
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\n'
        printf 'Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi >"$apt_dir/sources.list.d/debian-src.sources"
    stamp=$apt_dir/lists/.updated
    if [ -f "$stamp" ] && [ -z "$(find "$stamp" -mmin +1440)" ]; then
        return 0
    fi
    say "reading Debian's source index"
    if private_apt apt-get update -qq >"$apt_dir/update.log" 2>&1; then
        touch "$stamp"
    elif [ -f "$stamp" ]; then
        say "could not refresh the source index; using the one from $(date -r "$stamp" +%F)"
    else
        cat "$apt_dir/update.log" >&2
        die "could not read Debian's source index"
    fi
}

# The newest version of source package $1 that the index offers.
source_version() {
    best=""
    for v in $(private_apt apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p'); do
        if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
    done
    [ -n "$best" ] || die "Debian's source index has no package $1"
    echo "$best"
}

# A prefix directory name: Debian versions may carry an epoch colon, which CMake lists and PATHs dislike.
prefix_of() { echo "$cache/$1-$(echo "$2" | tr ':' '_')"; }

# Runs a build step with its output in the log; on failure shows the log's tail and stops.
step() {
    what=$1
    shift
    say "  $what"
    if ! "$@" >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        die "$what failed; the whole log is $log"
    fi
}

# Builds library $1 (prefix name) from source package $2 into its versioned prefix, with CMake arguments $3...
build_library() {
    name=$1
    package=$2
    shift 2
    version=$(source_version "$package")
    prefix=$(prefix_of "$name" "$version")
    if [ -d "$prefix" ]; then
        say "$name $version: cached"
        return 0
    fi
    say "$name $version: building into $prefix"
    scratch=$(mktemp -d "$cache/tmp.$name.XXXXXX")
    log=$scratch.log
    : >"$log"
    (
        cd "$scratch"
        step "downloading source $package $version" private_apt apt-get source --download-only -qq "$package=$version"
        step "unpacking source" dpkg-source -x ./*.dsc src
        step "configuring" configure_library -S src -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
        step "compiling" cmake --build build
        # Installed under a staging root, so the final prefix only ever holds a whole install.
        step "installing" env DESTDIR="$scratch/stage" cmake --install build
    ) || exit 1
    mv -T "$scratch/stage$prefix" "$prefix" || die "could not move the build into $prefix"
    rm -rf "$scratch" "$log"
    say "$name $version: done"
}
