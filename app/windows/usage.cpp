// The help text on Windows, and where How to play says the coins are kept.
#include "app/usage.h"

#include "language/translation.h"

std::string_view usage() {
    // TRANSLATORS: --help's first part; keep each line within 79 columns (a wide character takes two).
    return translated(
        "Usage: Plimzo [--from-launcher]\n"
        "A picture slot machine that hides a hit-and-blow puzzle, in a small window.\n"
        "\n"
        "Coins and the record are kept in Plimzo.dat in the current folder; with\n"
        "--from-launcher (the Start menu's shortcut passes it) in %APPDATA%\\Plimzo.\n"
        "The window is enlarged by a whole number that suits the screen's size and\n"
        "scaling; PLIMZO_SCALE=N (1 to 8) enlarges it N times instead.\n"
        "While a screen reader runs (Narrator, NVDA, JAWS), the game tells it what\n"
        "happens; PLIMZO_SPEECH=on tells it always, PLIMZO_SPEECH=off never.\n");
}

std::string_view whereTheCoinsAreKept(const Wording& wording) {
    return wording.worded(
        "Your coins and record are kept in Plimzo.dat: started from the Start menu, in %APPDATA%\\Plimzo; otherwise "
        "in the folder the game is started from (the folder of Plimzo.exe, from Explorer).");
}
