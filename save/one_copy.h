// One copy of the game at a time on a save, a promise each platform keeps in its own way.
#pragma once

#include <memory>

// Two copies playing from the same save would each store their own coins at the end, and the last to close would
// throw the other's away. The hold goes with the process, so a crash or a kill frees it and never blocks a start.
class OneCopy {
public:
    // Takes the save of that name for this copy, for as long as this lives: the save it resolves to, however it is
    // reached (through a link, say).
    explicit OneCopy(const char* save);
    ~OneCopy();
    OneCopy(const OneCopy&) = delete;
    OneCopy& operator=(const OneCopy&) = delete;

    // Another running copy has the save: this one must not play.
    bool takenByAnother() const { return takenByAnother_; }

private:
    struct Hold;  // the platform's hold on the save, released with this
    std::unique_ptr<Hold> hold_;
    bool takenByAnother_ = false;
};
