// Where spoken sentences go: a speech server, the page's live region, the screen reader's own channel.
#pragma once

#include <string>

class Voice {
public:
    virtual ~Voice() = default;
    // Queues one sentence to be said after those before it; returns at once, whatever the voice is doing.
    virtual void say(std::string sentence) = 0;
};
