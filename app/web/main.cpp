// Plimzo in the browser: the rules in the SDL window on the page's canvas, the coins in the page's localStorage, what
// happens said in the page's live region and the controls offered as the page's own buttons.
#include <SDL2/SDL_hints.h>

#include <string>

#include "app/play.h"
#include "language/catalogue.h"
#include "language/chosen_language.h"
#include "language/translation.h"
#include "languages_of_the_browser.h"
#include "page.h"
#include "page/page_calls.h"
#include "page_controls.h"
#include "save/web/local_storage_store.h"
#include "ui/sdl/window.h"
#include "ui/speech/sentences.h"
#include "ui/speech/web/live_region_voice.h"

int main() {
    // The page's words are already in the first of the browser's languages it has (shell.html); the program's are in
    // the same, chosen from the same list, and its sentences are read in it.
    useCatalogue(catalogueFor(languagesOfTheBrowser(), kCatalogues));
    setLiveRegionLanguage(std::string(languageCode()).c_str());
    LocalStorageStore saves;
    // SDL takes the keys of the canvas alone, not of the whole page: a focused page button takes its own Enter and
    // Space, and Tab can leave the game (controls.js). Set before SDL makes the window, which is when it listens.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    // The game gives the browser its thread back in its own waits, once a frame (ui/web/event_wait.cpp). SDL would
    // also give it back, for nothing, in every present and every look at its events: another unwinding and rewinding
    // of the game's stack each time, and another trip through the browser's timers.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    // The page enlarges the canvas itself, by a whole number that fits the tab, so the window stays at the game's
    // own size. It cannot close its tab: the end of a game leaves the uncovered picture, and Play again opens a new
    // window on the same canvas, whose Form_Load finds the fresh stake the end stored.
    SdlWindows windows([](int) { return 1; });
    // Always heard: the live region is silent unless a screen reader reads it.
    LiveRegionVoice voice;
    Narrator narrator(voice);
    PageControls controls;
    return play({.saves = saves,
                 .windows = windows,
                 .awaitPlayAgain = awaitPlayAgain,
                 .listeners = {&narrator, &controls}});
}
