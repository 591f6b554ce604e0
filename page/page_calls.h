// Every call between the game's C++ and the page's JavaScript, both ways, as the C++ sees them. The page's side of
// each is in page_calls.js, with the same name; check_page_calls.mjs holds the two to each other, and the page's
// scripts and shell to the hooks and element ids the calls use. A call that waits for the browser suspends the game's
// C++ stack (Asyncify) and gives the browser its thread until it returns.
#pragma once

extern "C" {

// ---- The page's, called by the game ----

// Waits, the browser's thread given back, until this tab holds the page's one-tab lock (save/web/one_copy.cpp).
void takeTabLock();

// Opens the save's item in localStorage for reading: 1 when there is one, 0 when there is none or storage refuses.
int openStoredItem(const char* key);
// The opened item's next character: its code when ASCII, 255 for any other, -1 at its end.
int nextStoredCharacter();
// Stores the length bytes at line under key: 1 when stored; 0 when the browser refuses, the program has stopped, or another tab has stored
// a line since this one last read or stored it (the page then starts over in this tab).
int writeStoredItem(const char* key, const char* line, int length);

// Sleeps, the browser's thread given back, for at most ms milliseconds, or until woken when ms is negative.
void sleepInBrowser(double ms);
// Ends the sleep under way, if any, at once.
void wakeSleeper();

// Starts calling plimzo_page_hidden whenever the page is hidden or left. Once per page.
void listenForHiding();

// The browser's languages (navigator.languages), in the player's order, one a line: the caller frees it.
char* browserLanguages();

// Marks the live region's sentences as in language, "ja" or "en", for a screen reader to read them in it.
void setLiveRegionLanguage(const char* language);
// Adds a sentence to the page's polite live log, which a screen reader reads.
void addToLiveRegion(const char* sentence);

// Lays the page's button index (0 start, 1 to 3 the reels' buttons) over the canvas, in percent of its size.
void placeButton(int index, double left, double top, double width, double height);
// Names the page's button index and marks it enabled or not.
void showButton(int index, const char* name, bool enabled);
// Shows the page's buttons, or hides them all.
void offerButtons(bool offered);
// The counters as the page's text for a screen reader.
void showCounters(const char* counters);

// Shows Play again and waits, the browser's thread given back, until the player uses it.
void playAgainClicked();

// ---- The game's, called by the page ----

// The page has been hidden or left (ui/web/endings.cpp): the coins are stored now. Called while the game sleeps.
void plimzo_page_hidden();
}
