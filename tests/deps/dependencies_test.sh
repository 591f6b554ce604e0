#!/usr/bin/env bash
# Fails when a program or library one of Plimzo's commands uses comes from a Debian package that the command's list
# in tools/packages.sh does not install, from a source other than Debian's archives, or from no Debian package at all.
# Usage: dependencies_test.sh SOURCE_DIR TEST_BUILD_DIR   (what each command uses: needs.txt beside this script)
set -u
(($# == 2)) || { echo "usage: $0 SOURCE_DIR TEST_BUILD_DIR"; exit 2; }
source_dir=$(realpath "$1")
test_build=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
command -v dpkg-query >/dev/null || { echo "skipped: not a Debian system"; exit 77; }
source "$source_dir/tools/packages.sh"
source "$source_dir/tools/apt-origin.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# ---- What each list's command uses: "LIST<TAB>WHAT<TAB>PATH" lines in $work/uses ----

# use LIST WHAT PATH: what is used, and where; a path that is not there stands for a thing not installed at all.
use() {
    local path=$3
    [[ -e $path ]] || path=-
    printf '%s\t%s\t%s\n' "$1" "$2" "$path" >>"$work/uses"
}

# cache_value BUILD NAME: a cache entry's value, when it is a path that exists.
cache_value() {
    local value
    value=$(sed -n "s|^$2:[A-Z]*=||p" "$1/CMakeCache.txt" | head -n1)
    [[ $value == /* && -e $value ]] && echo "$value"
}

# used_by_build LIST BUILD: the programs the build runs, the files its configure found, every library it links.
used_by_build() {
    local list=$1 build=$2 entry path
    [[ -f $build/CMakeCache.txt && -f $build/build.ninja ]] || { echo "FAIL: no Ninja build in $build"; exit 1; }
    for entry in CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM CMAKE_COMMAND PKG_CONFIG_EXECUTABLE; do
        path=$(cache_value "$build" "$entry") && use "$list" "$entry" "$path"
    done
    # What the project's own CMake looks up (the font's folder), and every package config file found.
    while read -r entry; do
        path=$(cache_value "$build" "$entry") || continue
        if [[ $entry != PLIMZO_* && $entry == *_DIR && -d $path ]]; then
            path=$(find "$path" -maxdepth 1 -iname '*config.cmake' | head -n1)
        fi
        [[ -n $path ]] && use "$list" "$entry" "$path"
    done < <(grep -oE '^(PLIMZO_[A-Za-z0-9_]+|[A-Za-z0-9_]+_DIR):(FILEPATH|PATH)=' "$build/CMakeCache.txt" |
        cut -d: -f1)
    # The link lines name every library, pkg-config's and find_package's alike, by its path.
    grep -h '^ *LINK_LIBRARIES = ' "$build/build.ninja" "$build"/CMakeFiles/*.ninja 2>/dev/null | tr ' ' '\n' |
        grep '^/' | grep -v -e "^$source_dir/" -e "^$build/" | sort -u |
        while read -r path; do use "$list" "library" "$path"; done
}

while read -r list kind name; do
    [[ -z $list || $list == \#* ]] && continue
    [[ -n ${!list+set} ]] ||
        { echo "FAIL: needs.txt names a list \"$list\" that tools/packages.sh does not have"; exit 1; }
    case $kind in
        build)
            case $name in
                plain)
                    # Configured as tools/play and "Building by hand" do: no options but the build type.
                    if ! cmake -S "$source_dir" -B "$work/plain" -G Ninja -DCMAKE_BUILD_TYPE=Release \
                        >"$work/plain.log" 2>&1; then
                        echo "FAIL: a plain configure stops:"
                        tail -n 20 "$work/plain.log"
                        exit 1
                    fi
                    used_by_build "$list" "$work/plain" ;;
                test) used_by_build "$list" "$test_build" ;;
                *) echo "FAIL: needs.txt names an unknown build \"$name\""; exit 1 ;;
            esac ;;
        program)
            use "$list" "$name" "$(command -v "$name")" ;;
        runtime)
            use "$list" "$name" "$(clang++ --print-runtime-dir 2>/dev/null)/$name" ;;
        loaded)
            use "$list" "$name" "$(compgen -G "$name" | head -n1)" ;;
        *) echo "FAIL: needs.txt has an unknown kind \"$kind\""; exit 1 ;;
    esac
done <"$here/needs.txt"

# ---- Which package owns each path ----

# The path and every link on the way to the file itself, each also under its other name on a merged /usr (dpkg
# knows /bin/sh, PATH finds /usr/bin/sh). Links count: /usr/bin/g++ belongs to g++, the file it ends at to g++-12.
path_chain() {
    local path=$1 target hops=0
    while :; do
        echo "$path"
        case $path in
            /usr/bin/* | /usr/sbin/* | /usr/lib/* | /usr/lib64/*) echo "${path#/usr}" ;;
            /bin/* | /sbin/* | /lib/* | /lib64/*) echo "/usr$path" ;;
        esac
        # A library linked by its full name (libbenchmark.so.1.7.1) is also known by the link its -dev package
        # holds, libbenchmark.so, when that link leads to it.
        [[ $path == *.so.* && ${path%%.so.*}.so -ef $path ]] && echo "${path%%.so.*}.so"
        [[ -L $path ]] && ((hops++ < 40)) || break
        target=$(readlink "$path")
        [[ $target == /* ]] || target=$(dirname "$path")/$target
        path=$(realpath -ms "$target")
    done
    realpath -e "$1"
}

cut -f3 "$work/uses" | grep '^/' | sort -u | while read -r path; do path_chain "$path"; done | sort -u >"$work/paths"
# "PATH<TAB>PACKAGE" for each owner; dpkg -S says "pkg1:arch, pkg2: PATH", and nothing usable for an unowned path.
xargs -d '\n' dpkg-query -S <"$work/paths" 2>/dev/null | grep -v '^diversion ' |
    awk -F': /' '{
        n = split($1, owners, ", ")
        for (i = 1; i <= n; i++) { sub(/:.*/, "", owners[i]); print "/" $2 "\t" owners[i] }
    }' >"$work/owners"

owners_of() { awk -F'\t' -v p="$1" '$1 == p { print $2 }' "$work/owners"; }
# Essential packages are on every Debian system (dpkg, coreutils...), so no list needs to name them.
essential=" $(dpkg-query -W -f='${Essential} ${Package}\n' | awk '$1 == "yes" { printf "%s ", $2 }')"
on_list() { [[ " $(echo ${!1}) " == *" $2 "* || $essential == *" $2 "* ]]; }

checked=0
while IFS=$'\t' read -r list what path; do
    checked=$((checked + 1))
    if [[ $path == - ]]; then
        echo "FAIL $list: $what is not installed at all (tools/install-deps $list)"
        failures=$((failures + 1))
        continue
    fi
    owners=()
    while read -r link; do
        while read -r owner; do owners+=("$owner"); done < <(owners_of "$link")
    done < <(path_chain "$path")
    good=
    for owner in "${owners[@]}"; do on_list "$list" "$owner" && { good=$owner; break; }; done
    if ((${#owners[@]} == 0)); then
        echo "FAIL $list: $what ($path) belongs to no Debian package: it came from elsewhere on this machine"
        failures=$((failures + 1))
    elif [[ -z $good ]]; then
        echo "FAIL $list: $what ($path) comes from the Debian package ${owners[0]}, which is not on the $list list" \
            "in tools/packages.sh"
        failures=$((failures + 1))
    else
        echo "$good" >>"$work/good-owners"
    fi
done <"$work/uses"

# A listed package that is not Debian's own (installed from another archive under Debian's name) is no proof.
if [[ -f $work/good-owners ]]; then
    mapfile -t used_packages < <(sort -u "$work/good-owners")
    while read -r name now newest; do
        echo "FAIL: $name $now is not Debian's (the archives offer $newest): tools/install-deps replaces it"
        failures=$((failures + 1))
    done < <(from_elsewhere "${used_packages[@]}")
fi

echo "$checked uses checked, $failures failed"
((failures == 0))
