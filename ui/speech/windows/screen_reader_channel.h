// What the Windows voice needs of the system: whether a screen reader runs, and its channel for a sentence. One seam,
// so that the tests stand in for the system under Wine, which has neither.
#pragma once

#include <string>

class ScreenReaderChannel {
public:
    virtual ~ScreenReaderChannel() = default;
    // Whether a screen reader says it runs, now; asked before each sentence.
    virtual bool screenReaderRuns() = 0;
    // Hands one sentence to the screen reader; may block. False where it could not (no such call, no window).
    virtual bool raise(const std::string& sentence) = 0;
};
