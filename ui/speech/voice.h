// Where spoken sentences go: a speech server, the page's live region, the screen reader's own channel.
#pragma once

#include <string>

class Voice {
public:
    virtual ~Voice() = default;
    // Queues one sentence to be said after those before it; returns at once, whatever the voice is doing.
    virtual void say(std::string sentence) = 0;
    // Queues a long text (the rules, for a box no screen reader reads) to be read after the sentences before it,
    // until stopReading cuts what is left of it: the player has gone back to the game. Both return at once. A voice
    // that cannot take back what it said says the text as a sentence, and a stop does nothing.
    virtual void readAloud(std::string text) { say(std::move(text)); }
    virtual void stopReading() {}
};
