// Attaching to the parent's console and pointing the C streams that have nowhere to go at it.
#include "console.h"

#include <windows.h>
#include <io.h>

#include <cstdio>

namespace {

// A GUI program's C streams start without a file when nothing was redirected.
bool goesNowhere(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    return descriptor < 0 || _get_osfhandle(descriptor) < 0;
}

}  // namespace

bool attachToStartingConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    if (goesNowhere(stdout)) std::freopen("CONOUT$", "w", stdout);
    if (goesNowhere(stderr)) std::freopen("CONOUT$", "w", stderr);
    return true;
}
