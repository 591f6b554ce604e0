// The help text on Linux, and where How to play says the coins are kept.
#include "app/usage.h"

#include "language/translation.h"

std::string_view usage() {
    // TRANSLATORS: --help's first part; keep each line within 79 columns (a wide character takes two).
    return translated(
        "Usage: plimzo [--from-launcher]\n"
        "A picture slot machine that hides a hit-and-blow puzzle, in a small window.\n"
        "\n"
        "Coins and the record are kept in Plimzo.dat in the current directory; with\n"
        "--from-launcher (the desktop's launcher passes it) in $XDG_DATA_HOME/plimzo,\n"
        "by default ~/.local/share/plimzo.\n"
        "The window is enlarged to about a third of the screen's height;\n"
        "PLIMZO_SCALE=N (1 to 8) enlarges it N times instead.\n"
        "The game speaks through speech-dispatcher while the screen reader is on;\n"
        "PLIMZO_SPEECH=on speaks without one, PLIMZO_SPEECH=off never speaks.\n");
}

std::string_view whereTheCoinsAreKept(const Wording& wording) {
    return wording.worded(
        "Your coins and record are kept in Plimzo.dat: started from the desktop's menu, in ~/.local/share/plimzo "
        "($XDG_DATA_HOME/plimzo); started from a terminal, in the current directory.");
}
