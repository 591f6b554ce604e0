#!/bin/bash
# The layers the folders draw: shared code includes no platform's header, and the rules include nothing of a platform
# at all. (The build gives each library only the include paths of what it links, but system headers sit in
# /usr/include, where every file could reach them.)
set -u
root=$1
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\./)*'
# A platform's headers: POSIX, Windows, X11, fontconfig, FreeType, Emscripten.
platform='(unistd\.h|fcntl\.h|sys/|pthread\.h|signal\.h|dirent\.h|windows\.h|winbase\.h|shlobj\.h|X11/|fontconfig/|ft2build\.h|freetype/|emscripten)'

# Each shared place; "files" means only the files directly in the folder, "tree" the folder and all below it. A
# platform's own folders (ui/linux, ui/web, save/posix, save/linux, save/web, app/linux, app/web, page, the page's
# contract with its JavaScript, and their like for a new platform) are not shared, and neither is the faces' baking at
# build time (ui/text/baking, FreeType).
checks=(
  "text;tree;$platform;the text every layer shares includes a platform's header"
  "language;tree;$platform;the player's language, shared by every platform, includes a platform's header"
  "game;tree;(ui/|save/|app/|SDL|$platform);the rules include a platform's or another layer's header"
  "assets;tree;$platform;the pictures include a platform's header"
  "ui/sdl;tree;$platform;the SDL window, shared by every platform, includes a platform's header"
  "ui/input;tree;(SDL|$platform);what a press on the window means includes SDL's or a platform's header"
  "ui/text;files;$platform;the text path includes a platform's header"
  "ui/headless;tree;$platform;the headless window includes a platform's header"
  "ui/speech;files;(SDL|$platform);what a player hears, the same on every front end, includes SDL's or a platform's header"
  "ui/controls;tree;(SDL|$platform);what the controls read as, the same on every front end, includes SDL's or a platform's header"
  "ui;files;$platform;a seam every platform fills includes a platform's header"
  "save;files;$platform;the save and the one-copy promise every platform keeps include a platform's header"
  "app;files;$platform;what every front end shares includes a platform's header"
  "app/making;tree;$platform;what the build writes into the page, on any build machine, includes a platform's header"
  "packaging;tree;$platform;what the build writes for the packages, on any build machine, includes a platform's header"
  "testing;tree;$platform;what the tests share includes a platform's header"
)

passed=0 failed=0
for check in "${checks[@]}"; do
  IFS=';' read -r folder depth pattern meaning <<<"$check"
  if [[ $depth == files ]]; then
    offending=$(find "$root/$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -exec grep -nHE "$include$pattern" {} +)
  else
    offending=$(grep -rnE "$include$pattern" "$root/$folder")
  fi
  if [[ -n $offending ]]; then
    echo "FAIL - $meaning:"
    echo "$offending"
    failed=$((failed + 1))
  else
    echo "ok   - $folder ($depth): no platform header"
    passed=$((passed + 1))
  fi
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
