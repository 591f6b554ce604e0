// F1's box: How to play over the window in the front end's box, opened between turns, with the window's input told
// as it opens and once it has gone.
#include <SDL2/SDL.h>

#include "ui/endings.h"
#include "window.h"

void SdlWindow::showHowToPlay() {
    input_.boxOpening();
    showStartSunken();
    presentIfDirty();
    // The front end's hooks return at once (a voice queues what it says): the box opens as soon as it would have.
    howToPlay_.opened();
    {
        const BoxOverTheGame waiting;
        howToPlay_.show(sdlWindow(), howToPlay_.title, howToPlay_.text);
    }
    howToPlay_.closed();
    // What the window system queued while the box was open (a click on the window beside it, a key the box left)
    // comes in now, before the tick the box is taken to have gone at.
    SDL_PumpEvents();
    input_.boxClosed(SDL_GetTicks());
}
