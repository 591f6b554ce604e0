// The live region (#said in app/web/shell.html, a polite log) takes each sentence as a paragraph of its own.
#include "live_region_voice.h"

#include <emscripten.h>

namespace {

// Screen readers announce what is added to a live region, not what its text has become: NVDA, JAWS and VoiceOver say
// nothing when a text is replaced by the same text, so a sentence said twice ("Reel 1 held, Cat." after letting go
// and holding again) would be heard once. A new node is an addition each time, and the log role reads additions
// alone, one after another, where a status would read the whole region again. The last few sentences stay, for a
// player who reads back what was said; older ones go, and a removal is not announced.
EM_JS(void, addToLiveRegion, (const char* sentence), {
    const region = document.getElementById('said');
    const line = document.createElement('p');
    line.textContent = UTF8ToString(sentence);
    region.append(line);
    while (region.childElementCount > 10) region.firstElementChild.remove();
});

}  // namespace

void LiveRegionVoice::say(std::string sentence) { addToLiveRegion(sentence.c_str()); }
