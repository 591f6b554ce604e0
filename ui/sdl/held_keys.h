// Whether a key that presses the start button is held down right now, a seam each platform fills from its window
// system. SDL knows only the keys it saw go down in its own window: one pressed in a box over the window and still
// held when the box goes reaches the window as repeats, and SDL takes the first of them for a fresh press.
#pragma once

struct SDL_Window;

// Enter (either one) or Space, as the window system sees the keyboard.
bool startKeyHeld(SDL_Window& window);
