// Prints what a screen reader meets on the page as a game starts, in a language, from the program's own catalogue and
// words, for the browser tests: the sentence said, the counters' text, then the four buttons' names, a line each.
// Usage: page_reading LANGUAGE SCORE RECORD   (LANGUAGE as a browser names it: "ja", "en-US")
#include <cstdio>
#include <string>
#include <vector>

#include "language/catalogue.h"
#include "language/chosen_language.h"
#include "language/translation.h"
#include "ui/controls/control_names.h"
#include "ui/speech/sentences.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: page_reading LANGUAGE SCORE RECORD\n");
        return 2;
    }
    const std::vector<std::string> languages{argv[1]};
    useCatalogue(catalogueFor(languages, kCatalogues));
    const auto score = static_cast<i16>(std::stoi(argv[2]));
    const auto record = static_cast<i16>(std::stoi(argv[3]));
    const ReelStates between{ReelState::FREE, ReelState::FREE, ReelState::FREE};
    std::vector<std::string> lines{sentences::started(score, record), countersReading(record, score),
                                   startReading(true, between).name};
    for (i16 reel = 0; reel < 3; ++reel) lines.push_back(reelReading(reel, ReelState::FREE).name);
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
