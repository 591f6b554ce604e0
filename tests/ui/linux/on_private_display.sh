#!/usr/bin/env bash
# Runs a test program on a private Xvfb with openbox (tests/e2e/display.sh), for the tests that need a real X window;
# skips (77) where Xvfb and its tools are not installed.
# Usage: on_private_display.sh PROGRAM [ARGS...]
source "$(dirname "$(realpath "$0")")/../../e2e/display.sh"
trap stop_display EXIT
start_display || exit 1
SDL_VIDEODRIVER=x11 "$@"
