// F1's box: How to play over the window in the front end's box, opened between turns, and what a press of the start
// button must be after it.
#include <SDL2/SDL.h>

#include "held_keys.h"
#include "ui/endings.h"
#include "window.h"

void SdlWindow::showHowToPlay() {
    howToPlayAsked_ = false;
    // Only a press that begins after the box has gone may click the start button: a press in progress is let go.
    pressed_.reset();
    pointerOnStart_ = false;
    spaceHeld_ = false;
    updateStartSunken();
    presentIfDirty();
    // The front end's hooks return at once (a voice queues what it says): the box opens as soon as it would have.
    howToPlay_.opened();
    {
        const BoxOverTheGame waiting;
        howToPlay_.show(sdlWindow(), howToPlay_.title, howToPlay_.text);
    }
    howToPlay_.closed();
    // What the window system queued while the box was open (a click on the window beside it, a key the box left)
    // comes in now, stamped before the tick from which presses count again.
    SDL_PumpEvents();
    startEnabledSince_ = SDL_GetTicks() + 1;
    startKeyHeldThroughBox_ = startKeyHeld(sdlWindow());
}
