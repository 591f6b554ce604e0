// One tab at a time on the page's save: a Web Lock named after the save, which the page's script asked for as soon
// as it started (app/web/tab_lock.js). A second tab does not refuse to play: it waits, saying why, until the first
// tab is closed.
#include "save/one_copy.h"

#include "page/page_calls.h"

// The page's script holds the lock for the page's life: this holds nothing of its own.
struct OneCopy::Hold {};

OneCopy::OneCopy(const char*) { takeTabLock(); }

OneCopy::~OneCopy() = default;
