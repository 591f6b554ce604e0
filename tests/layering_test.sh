#!/bin/bash
# The rules see no platform: fails when a file in game/ includes anything of ui/, platform/ or app/, SDL, X11 or
# Emscripten. (The build also gives game/ no include path to them; SDL and X11 headers sit in /usr/include, though.)
set -u
game=$1/game
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\./)*(ui/|platform/|app/|SDL|X11/|emscripten)'
offending=$(grep -rnE "$pattern" "$game")
if [[ -n $offending ]]; then
    echo "FAIL - the rules include a platform's header:"
    echo "$offending"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "ok   - nothing in game/ includes ui/, platform/, app/, SDL, X11 or Emscripten"
echo "1 passed, 0 failed"
