// Where the fonts come from in the browser: the two subset IPA Gothic cuts the page ships in its fonts/ folder,
// which the page's loader puts in Emscripten's file system under /fonts before the game starts.
#include <unistd.h>

#include "fonts.h"

std::optional<std::string> findFontFile(const std::string& family) {
    std::string file;
    if (family == kFixedGothic)
        file = "/fonts/plimzo-counter.ttf";
    else if (family == kProportionalGothic)
        file = "/fonts/plimzo-caption.ttf";
    else
        return std::nullopt;  // the page has these two faces and no others
    // A font the page could not load leaves that text out, as a desktop without the font would.
    if (access(file.c_str(), R_OK) != 0) return std::nullopt;
    return file;
}
