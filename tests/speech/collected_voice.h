// A voice for the tests: keeps every sentence it is given, in order.
#pragma once

#include <string>
#include <vector>

#include "ui/speech/voice.h"

class CollectedVoice final : public Voice {
public:
    void say(std::string sentence) override { sentences.push_back(std::move(sentence)); }
    std::vector<std::string> sentences;
};
