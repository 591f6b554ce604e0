// The page's texts, each marked for the catalogue; the HTML around them is the page's own, never a translator's.
#include "page_words.h"

#include "app/how_to_play.h"
#include "app/how_to_play_html.h"
#include "language/translation.h"

namespace {

std::string paragraph(std::string_view text) { return "<p>" + htmlText(text) + "</p>\n"; }

std::string code(std::string_view text) { return "<code>" + std::string(text) + "</code>"; }

}  // namespace

std::vector<PageWord> pageWords() {
    return {
        {"canvas", "aria-label",
         std::string(
             translated("Plimzo, the slot machine: Space starts, 1, 2 and 3 stop the reels, F1 gives the rules"))},
        {"unsaved", "",
         htmlText(translated("Sorry: this browser refuses to store your coins for this page (its storage is full, or "
                             "blocked for this site). The game plays on and tries again at every change."))},
        {"again", "", htmlText(translated("Play again"))},
        {"elsewhere", "",
         htmlText(translated("Plimzo is already open in another tab of this browser, and two tabs would overwrite each "
                             "other's coins. Play there, or close it and the game starts here."))},
        {"cannot-load", "",
         // TRANSLATORS: {1} and {2} are the names of the program's files, {3} a command and {4} an address.
         filledIn(htmlText(translated("Plimzo could not load its code, {1} and {2} beside this page. Open it from a "
                                      "web server rather than as a file, for example with {3} in its folder and then "
                                      "{4}, and end a folder's address with its slash.")),
                  {code("index.js"), code("index.wasm"), code("python3 -m http.server"),
                   code("http://localhost:8000/")})},
        {"stopped", "",
         htmlText(translated(
             "Plimzo stopped on an error. Reload the page to play on: the coins stored so far are kept."))},
        {"how", "",
         // TRANSLATORS: the heading of the page's section on the rules.
         "<h1>" + htmlText(translated("How to play")) + "</h1>\n" + howToPlayHtml(howToPlay()) +
             paragraph(translated("With a screen reader: Tab goes from the game to its four buttons, which Enter or "
                                  "Space press, and the page says what happens in the game.")) +
             paragraph(translated("Your coins and record stay in this browser, for this site. A browser may clear a "
                                  "site's storage when it has not been used for weeks (Safari does): added to the home "
                                  "screen, the page keeps them."))},
    };
}
