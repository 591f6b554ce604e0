#!/bin/bash
# The platform switch: a toolchain for a system Plimzo has no platform for (Apple's, a BSD's) stops the configure with
# a sentence saying so, rather than building Linux's code for it, and so does a platform named without its file in
# cmake/platforms. The Linux toolchain itself is the configure of the build this runs in.
# Usage: platform_switch_test.sh SOURCE_DIR CMAKE_GENERATOR CXX_COMPILER
set -u
(($# == 3)) || { echo "usage: $0 SOURCE_DIR CMAKE_GENERATOR CXX_COMPILER"; exit 2; }
source_dir=$1 generator=$2 compiler=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# refused NAME SENTENCE CMAKE_ARGUMENT...: the configure fails, and its error says SENTENCE (CMake wraps the message
# over indented lines, so it is read with its white space folded).
refused() {
    local name=$1 sentence=$2 output status
    shift 2
    output=$(cmake -S "$source_dir" -B "$work/$name" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" "$@" 2>&1)
    status=$?
    if ((status != 0)) && tr -s ' \n' '  ' <<<"$output" | grep -qF "$sentence"; then
        echo "ok   - $name: the configure stops"
        passed=$((passed + 1))
    else
        echo "FAIL - $name: the configure should stop saying \"$sentence\"; it ended with status $status:"
        echo "$output" | tail -n 15
        failed=$((failed + 1))
    fi
}

refused "an Apple toolchain" "not for Darwin." -DCMAKE_SYSTEM_NAME=Darwin
refused "a BSD toolchain" "not for FreeBSD." -DCMAKE_SYSTEM_NAME=FreeBSD
refused "a platform named without its file" "which has no cmake/platforms/pretend.cmake" -DPLIMZO_PLATFORM=pretend

echo "$passed passed, $failed failed"
((failed == 0))
