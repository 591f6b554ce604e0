// Plimzo on Linux: the command line, the display and the launcher's folder, then the game in its window, saving to
// "Plimzo.dat" in the current directory.
#include <cstdlib>

#include "app/play.h"
#include "platform/posix/save_file_store.h"
#include "start_up.h"
#include "ui/sdl/scale.h"
#include "ui/speech/linux/speech_dispatcher_voice.h"
#include "ui/speech/sentences.h"

int main(int argc, char** argv) {
    if (const auto status = startUp(argc, argv)) return *status;
    SaveFileStore saves;
    // Heard through speech-dispatcher while the desktop's screen reader is on, or as PLIMZO_SPEECH says.
    SpeechDispatcherVoice voice(speechSetting(std::getenv("PLIMZO_SPEECH")));
    Narrator narrator(voice);
    return play({.saves = saves, .scale = forcedScale(std::getenv("PLIMZO_SCALE")), .listener = &narrator});
}
