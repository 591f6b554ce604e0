// Plimzo on Linux: the command line, the display and the launcher's folder, then the game in its window, saving to
// "Plimzo.dat" in the current directory.
#include <malloc.h>

#include <cstdlib>

#include "app/how_to_play.h"
#include "app/play.h"
#include "app/usage.h"
#include "display_scale.h"
#include "language/translation.h"
#include "save/save_file_store.h"
#include "start_up.h"
#include "ui/sdl/own_box.h"
#include "ui/sdl/window.h"
#include "ui/speech/linux/speech_dispatcher_voice.h"
#include "ui/speech/sentences.h"

int main(int argc, char** argv) {
    const StartUp start = startUp(argc, argv);  // holding the display's connection until the program ends
    if (start.exitStatus) return *start.exitStatus;
    SaveFileStore saves;
    // Heard through speech-dispatcher while the desktop's screen reader is on, or as PLIMZO_SPEECH says, by a voice of
    // the player's language, which the sentences and the rules are in. The voice begins once the window shows its
    // first frame: until then it asks no bus and loads nothing, and what the game says waits for it.
    SpeechDispatcherVoice voice(speechSetting(std::getenv("PLIMZO_SPEECH")), std::string(languageCode()),
                                SpeakerBegins::WhenAsked);
    Narrator narrator(voice);
    // F1 shows the program's own box, which wraps the paragraphs to its width. No screen reader reads it, so the voice
    // reads the rules, worded for the ear, while it is open and stops when it closes (or the next turn starts, which
    // the narrator hears).
    const std::string heard = howToPlayText(whereTheCoinsAreKept(kSpoken), kSpoken);
    SdlWindows windows(firstDisplayScale, {.title = std::string(howToPlayTitle()),
                                           .text = howToPlayText(whereTheCoinsAreKept()),
                                           .show = showOwnBoxOver,
                                           .opened = [&voice, heard] { voice.readAloud(heard); },
                                           .closed = [&voice] { voice.stopReading(); }},
                        [&voice] {
                            voice.begin();
                            // Opening the window leaves the heap full of freed holes (Xlib's input method parses the
                            // compose table, a megabyte at its peak, and lets most of it go): handed back to the system.
                            malloc_trim(0);
                        });
    return play({.saves = saves, .windows = windows, .listeners = {&narrator}});
}
