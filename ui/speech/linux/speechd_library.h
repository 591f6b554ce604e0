// speech-dispatcher's client library, opened on the speech thread when the game first speaks rather than linked: a
// player who runs no screen reader never loads it, nor the GLib it brings, and a system without it plays silently.
#pragma once

#include <libspeechd.h>

#include <string>
#include <variant>

// The few functions the voice calls, with the library's own types.
struct SpeechdLibrary {
    decltype(&spd_open2) open2;
    decltype(&spd_close) close;
    decltype(&spd_say) say;
    decltype(&spd_cancel) cancel;
    decltype(&spd_set_language) setLanguage;
    decltype(&spd_set_notification_on) setNotificationOn;
};

// Opens the library by its file name and takes its functions, or says why it could not (the loader's own words).
// An opened library stays for the program's life: its threads and GLib's never unload cleanly.
std::variant<SpeechdLibrary, std::string> openSpeechd(const char* fileName);
