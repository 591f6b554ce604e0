#!/bin/sh
# Builds what the browser tests play: the page (tools/web, build/web/) and the bare SDL page (bench/web/build,
# build/web-bare/), and installs what drives the engines (drivers.sh) once for the tests that run after it. The first
# run on a machine also builds SDL2 for Emscripten (tools/web-libs), a few minutes.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/web"
"$root/bench/web/build"
"$root/tests/web/drivers.sh"
