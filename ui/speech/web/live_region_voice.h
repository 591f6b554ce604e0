// The page's voice: each sentence goes into the page's polite live region, read by whatever screen reader is on.
#pragma once

#include "ui/speech/voice.h"

class LiveRegionVoice final : public Voice {
public:
    void say(std::string sentence) override;
};
