// A voice for the tests: keeps every sentence it is given, in order, and how many had been given at each stop of a
// reading.
#pragma once

#include <string>
#include <vector>

#include "ui/speech/voice.h"

class CollectedVoice final : public Voice {
public:
    void say(std::string sentence) override { sentences.push_back(std::move(sentence)); }
    void stopReading() override { readingStoppedAfter.push_back(sentences.size()); }
    std::vector<std::string> sentences;
    std::vector<std::size_t> readingStoppedAfter;
};
