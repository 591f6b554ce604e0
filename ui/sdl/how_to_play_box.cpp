// F1's box: How to play over the window, opened between turns, and what a press of the start button must be after it;
// where no screen reader can read the box, the front end is told, to say the rules instead.
#include <SDL2/SDL.h>

#include "held_keys.h"
#include "message_box.h"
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
    // Queued for the voice, which returns at once: the box opens as soon as it would have.
    const bool notRead = !screenReadersReadBoxes();
    if (notRead && boxNotRead_.opened) boxNotRead_.opened();
    {
        const BoxOverTheGame waiting;
        showMessageBoxOver(sdlWindow(), "How to play Plimzo", howToPlay_);
    }
    if (notRead && boxNotRead_.closed) boxNotRead_.closed();
    // What the window system queued while the box was open (a click on the window beside it, a key the box left)
    // comes in now, stamped before the tick from which presses count again.
    SDL_PumpEvents();
    startEnabledSince_ = SDL_GetTicks() + 1;
    startKeyHeldThroughBox_ = startKeyHeld(sdlWindow());
}
