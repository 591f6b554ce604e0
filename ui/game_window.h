// The window a game is played in, as the program's run sees it, and the maker of such windows: the SDL window on
// every platform, the headless one in the tests.
#pragma once

#include <memory>
#include <stdexcept>

#include "game/form_events.h"
#include "game/presentation.h"

// The window could not be opened; what() says which step failed and why, as a sentence.
struct WindowUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class GameWindow : public Presentation {
public:
    // Loads the form, shows it and hands the player's events to the handlers until the form unloads. Form_Unload ends
    // the program by throwing; that passes straight through, and the window stays, with its last frame, until it is
    // destroyed.
    virtual void run(FormEvents& events) = 0;

    // Whether the player closed the window (rather than the game's end, or something outside: a signal, the session
    // going away).
    virtual bool closedByPlayer() const = 0;
};

// Opens the windows the games are played in, one a game, each at the size its front end chose.
class GameWindows {
public:
    // A new window, hidden until it runs. Throws WindowUnavailable when there is nothing to open it on.
    virtual std::unique_ptr<GameWindow> open() = 0;

    // Asks the open window, from any thread, to close as a close from outside does (the turn ends at its next wait,
    // and Form_Unload stores the coins); nothing when none is open.
    virtual void askToClose() = 0;

protected:
    ~GameWindows() = default;
};
