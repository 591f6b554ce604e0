// Which of SDL's video drivers the window opens on.
#pragma once

// The desktop's own window: Wayland's where the session names a Wayland display that answers, X11's otherwise.
// SDL_VIDEODRIVER in the environment still decides where it is set.
void preferNativeWindow();
