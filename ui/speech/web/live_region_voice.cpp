// The live region (page/page_calls.js) takes each sentence as a paragraph of its own.
#include "live_region_voice.h"

#include "page/page_calls.h"

void LiveRegionVoice::say(std::string sentence) { addToLiveRegion(sentence.c_str()); }
